// Steps enter paused; the head plays; each completion removes the head and plays the next.
#include "toolkit/panel/USequenceQueue.h"

namespace Assets::Scripts::UUtility {

// Wraps each fade or action in its own paused timeline and chains them through their completion
// callbacks. enqueue() starts a step only if it is alone; otherwise CheckNext() starts it once the
// steps before it have completed and been removed.
void USequenceQueue::Append(engine::Tween pTween) {
  std::shared_ptr<engine::Timeline> step = mTweens.timeline();
  step->pause();
  step->append(std::move(pTween));
  enqueue(std::move(step));
}

void USequenceQueue::AppendCallback(std::function<void()> pCallback) {
  std::shared_ptr<engine::Timeline> step = mTweens.timeline();
  step->pause();
  step->appendCallback(std::move(pCallback));
  enqueue(std::move(step));
}

void USequenceQueue::enqueue(std::shared_ptr<engine::Timeline> pStep) {
  mSequenceQueue.push_back(pStep);
  if (mSequenceQueue.size() == 1) pStep->play();
  // The handle yields null once the queue is gone, so a late completion does nothing.
  engine::Handle<USequenceQueue> self(this);
  pStep->onComplete([self] {
    if (USequenceQueue* queue = self.get()) queue->CheckNext();
  });
}

void USequenceQueue::CheckNext() {
  if (mSequenceQueue.empty()) return;
  // The completed head has to leave first, or front() would play it again.
  mSequenceQueue.pop_front();
  if (!mSequenceQueue.empty()) mSequenceQueue.front()->play();
}

void USequenceQueue::Destroy() {
  for (const auto& step : mSequenceQueue) step->kill();
  mSequenceQueue.clear();
}

}  // namespace Assets::Scripts::UUtility
