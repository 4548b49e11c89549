#pragma once
// The single-line editing every floating editor shares: text, maximum length in characters,
// caret (SelStart) and selection (SelLength) in characters, locked state, and the keys that
// move the caret and edit the text. A text set by code puts the caret at the start and is not
// cut to MaxLength (a stored text is shown whole); typing respects MaxLength and the character
// filter. A change of the text raises OnChange.
#include <functional>
#include <string>

#include "platform/ui/Control.h"

namespace qv::ui {

class TextEditBase : public Control {
  public:
    explicit TextEditBase(ControlKind kind);

    const std::string& Text() const { return text_; }
    void SetText(std::string v);
    int MaxLength() const { return maxLength_; }  // 0: no limit
    void SetMaxLength(int v) { maxLength_ = v < 0 ? 0 : v; }
    int SelStart() const { return selStart_; }
    void SetSelStart(int v);
    int SelLength() const { return selLength_; }
    void SetSelLength(int v);
    std::string SelText() const;
    // Replaces the selection, as typing would (without the filter and the length limit).
    void SetSelText(const std::string& v);
    bool Locked() const { return locked_; }
    void SetLocked(bool v) { locked_ = v; }
    int Alignment() const { return alignment_; }
    void SetAlignment(int v) { alignment_ = v; }
    int TextLength() const;

    std::string ViewText() const override { return text_; }

    void DefaultKeyDown(int keyCode, int shift) override;
    void DefaultKeyPress(int charCode) override;

    std::function<void()> OnChange;

  protected:
    // Whether a typed character may go in (before MaxLength is checked).
    virtual bool AcceptChar(char32_t /*ch*/) const { return true; }
    // A change of the text by code or by typing; the editor may react (resolve an id, ...).
    virtual void TextChanged(bool /*byUser*/) {}
    // Replaces the text keeping caret and selection where the editor put them.
    void ReplaceText(const std::u32string& text, int caret, bool byUser);

  private:
    std::string text_;
    int maxLength_ = 0;
    int selStart_ = 0;
    int selLength_ = 0;
    bool locked_ = false;
    int alignment_ = 0;
};

}  // namespace qv::ui
