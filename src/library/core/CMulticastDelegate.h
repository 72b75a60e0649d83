// A multicast callback: handlers are called in subscription order. Subscribing and
// unsubscribing are safe from several threads: each change installs a new handler list under
// a lock, and invoke() calls the list it took at the moment of the call outside that lock, so
// a handler may subscribe or unsubscribe while it is called.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Assets::Scripts::CUtility {

template <class... Args>
class CMulticastDelegate {
 public:
  using Handler = std::function<void(Args...)>;
  // Identifies one subscription, for unsubscribe().
  using Token = std::uint64_t;

  Token subscribe(Handler pHandler) {
    const std::lock_guard lock(mMutex);
    const Token token = mNextToken++;
    auto next = copyOfList();
    next->push_back({token, std::move(pHandler)});
    mList = std::move(next);
    return token;
  }

  // Removes that one subscription; false when it is not (or no longer) subscribed.
  bool unsubscribe(Token pToken) {
    const std::lock_guard lock(mMutex);
    if (!mList) return false;
    const auto found = std::find_if(mList->begin(), mList->end(),
                                    [pToken](const Entry& e) { return e.token == pToken; });
    if (found == mList->end()) return false;
    auto next = copyOfList();
    next->erase(next->begin() + (found - mList->begin()));
    mList = std::move(next);
    return true;
  }

  void invoke(Args... pArgs) const {
    const auto list = currentList();
    if (!list) return;
    for (const auto& e : *list)
      if (e.handler) e.handler(pArgs...);
  }

  std::size_t count() const {
    const auto list = currentList();
    return list ? list->size() : 0;
  }

 private:
  struct Entry {
    Token token;
    Handler handler;
  };
  using List = std::vector<Entry>;

  std::shared_ptr<const List> currentList() const {
    const std::lock_guard lock(mMutex);
    return mList;
  }
  // Under mMutex.
  std::shared_ptr<List> copyOfList() const {
    return std::make_shared<List>(mList ? *mList : List{});
  }

  mutable std::mutex mMutex;
  std::shared_ptr<const List> mList;  // replaced whole, never changed in place
  Token mNextToken = 1;
};

}  // namespace Assets::Scripts::CUtility
