#pragma once
// The one scope helper: work that must happen on every way out of a scope (a return, an early
// return, an exception), written where the scope begins.
//
//   shell::OnExit redrawOn([&] { grid.SetRedraw(true); });  // after grid.SetRedraw(false)
//   const auto quiet = shell::Restore(blnRefresh, false);   // false now, as it was at the end
#include <utility>

namespace qv::shell {

template <class F>
class [[nodiscard]] OnExit {
  public:
    explicit OnExit(F action) : action_(std::move(action)) {}
    ~OnExit() { action_(); }
    OnExit(const OnExit&) = delete;
    OnExit& operator=(const OnExit&) = delete;

  private:
    F action_;
};

// Gives `variable` the value `during` for the rest of the scope and puts its previous value
// back on every way out.
template <class T, class U>
[[nodiscard]] auto Restore(T& variable, U&& during) {
    T saved = std::exchange(variable, std::forward<U>(during));
    return OnExit([&variable, saved = std::move(saved)]() mutable { variable = std::move(saved); });
}

// Keeps `variable` as it is now and puts that value back on every way out, whatever the scope
// sets it to meanwhile.
template <class T>
[[nodiscard]] auto Restore(T& variable) {
    return OnExit([&variable, saved = variable]() mutable { variable = std::move(saved); });
}

}  // namespace qv::shell
