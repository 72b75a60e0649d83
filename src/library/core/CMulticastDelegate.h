// A multicast callback: handlers are called in subscription order. Subscribing and
// unsubscribing are safe from several threads: each change builds a new handler list from the
// one it read and installs it with a compare-and-exchange, retrying when another change came
// first. (std::atomic<std::shared_ptr> takes a small internal lock on this toolchain, so this
// is thread-safe, not lock-free.) invoke() calls the list it reads at the moment of the call.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Assets::Scripts::CUtility {

template <class... Args>
class CMulticastDelegate {
 public:
  using Handler = std::function<void(Args...)>;
  // Identifies one subscription, for unsubscribe().
  using Token = std::uint64_t;

  Token subscribe(Handler pHandler) {
    const Token token = mNextToken.fetch_add(1, std::memory_order_relaxed);
    update([&](List& pList) { pList.push_back({token, pHandler}); });
    return token;
  }

  // Removes that one subscription; false when it is not (or no longer) subscribed.
  bool unsubscribe(Token pToken) {
    bool removed = false;
    update([&](List& pList) {
      removed = false;
      for (auto it = pList.begin(); it != pList.end(); ++it) {
        if (it->token == pToken) {
          pList.erase(it);
          removed = true;
          break;
        }
      }
    });
    return removed;
  }

  void invoke(Args... pArgs) const {
    const auto list = mList.load();
    if (!list) return;
    for (const auto& e : *list)
      if (e.handler) e.handler(pArgs...);
  }

  std::size_t count() const {
    const auto list = mList.load();
    return list ? list->size() : 0;
  }

 private:
  struct Entry {
    Token token;
    Handler handler;
  };
  using List = std::vector<Entry>;

  template <class Change>
  void update(Change pChange) {
    std::shared_ptr<const List> seen = mList.load();
    for (;;) {
      auto next = std::make_shared<List>(seen ? *seen : List{});
      pChange(*next);
      if (mList.compare_exchange_weak(seen, std::shared_ptr<const List>(std::move(next)))) return;
    }
  }

  std::atomic<std::shared_ptr<const List>> mList;
  std::atomic<Token> mNextToken{1};
};

}  // namespace Assets::Scripts::CUtility
