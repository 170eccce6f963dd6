#pragma once
// Small helpers over sequences.

#include <functional>

namespace game::Extensions {

// Calls `action` on every element in order; an empty action does nothing.
template <class Sequence, class Element = typename Sequence::value_type>
void Each(Sequence& sequence, const std::function<void(Element&)>& action) {
  if (!action) return;
  for (auto& element : sequence) action(element);
}

}  // namespace game::Extensions
