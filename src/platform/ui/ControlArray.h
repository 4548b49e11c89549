#pragma once
// A control array of a form, as `lblField(i)`: elements by index, and elements loaded at run
// time as copies of element 0 (hidden until shown, in front of the others, last in tab order).
// Handlers bound with Bind reach every element, also those loaded later, so each element's
// handler can know its own index.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/Control.h"
#include "platform/ui/UiError.h"

namespace qv::ui {

class Form;

namespace detail {
Control& ArrayElement(Form& form, const std::string& name, int index);
Control* FindArrayElement(Form& form, const std::string& name, int index);
std::vector<int> ArrayIndexes(Form& form, const std::string& name);
Control& LoadArrayElement(Form& form, const std::string& name, int index);
void UnloadArrayElement(Form& form, const std::string& name, int index);
void AddArrayBinder(Form& form, const std::string& name, std::function<void(Control&)> binder);
[[noreturn]] void ThrowWrongKind(const Control& c);
}  // namespace detail

template <class T>
class ControlArray {
  public:
    ControlArray(Form& form, std::string name) : form_(&form), name_(std::move(name)) {}

    const std::string& Name() const { return name_; }

    // UsageError (element does not exist) for an index that is not loaded.
    T& operator()(int index) const { return Cast(detail::ArrayElement(*form_, name_, index)); }
    T& operator[](int index) const { return (*this)(index); }
    bool Exists(int index) const {
        return detail::FindArrayElement(*form_, name_, index) != nullptr;
    }
    std::vector<int> Indexes() const { return detail::ArrayIndexes(*form_, name_); }
    int Count() const { return static_cast<int>(Indexes().size()); }
    int LBound() const {
        auto i = Indexes();
        return i.empty() ? 0 : i.front();
    }
    int UBound() const {
        auto i = Indexes();
        return i.empty() ? -1 : i.back();
    }
    std::vector<T*> Elements() const {
        std::vector<T*> out;
        for (int i : Indexes()) out.push_back(&(*this)(i));
        return out;
    }

    // Loads element `index` as a copy of element 0; UiError when it is already loaded.
    T& Load(int index) const { return Cast(detail::LoadArrayElement(*form_, name_, index)); }
    // Unloads an element loaded at run time; UiError for design-time elements.
    void Unload(int index) const { detail::UnloadArrayElement(*form_, name_, index); }

    void Bind(std::function<void(T&)> binder) const {
        detail::AddArrayBinder(*form_, name_,
                               [binder = std::move(binder)](Control& c) { binder(Cast(c)); });
    }

  private:
    static T& Cast(Control& c) {
        auto* t = dynamic_cast<T*>(&c);
        if (!t) detail::ThrowWrongKind(c);
        return *t;
    }

    Form* form_;
    std::string name_;
};

}  // namespace qv::ui
