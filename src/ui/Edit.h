#pragma once
#include <string>

#include "ui/NativeControl.h"

namespace ui {

// A one-line edit field. OnChange runs whenever the text changes, by typing or by SetText.
class Edit : public NativeControl {
public:
    Edit();

    std::string Text() const;
    // Setting the text it already holds is no change and runs no OnChange.
    void SetText(const std::string& text);
    // The most the user may type (0: no limit); a longer text set by the program stays whole.
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int maxLength);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly);
    // A sunken frame; takes effect when the window is made.
    bool Border() const { return border_; }
    void SetBorder(bool border) { border_ = border; }
    // The whole text is selected when the field gets the focus other than by a click.
    bool AutoSelect() const { return autoSelect_; }
    void SetAutoSelect(bool autoSelect) { autoSelect_ = autoSelect; }
    void SelectAll();
    // The caret's place (the selection's start), in characters from the start of the text.
    int SelStart() const;
    void SetSelStart(int start);

    NotifyEvent OnChange;

protected:
    explicit Edit(bool multiLine);

    DWORD Style() const override;
    DWORD ExStyle() const override;
    void HandleCreated() override;
    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    bool HandleNotification(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    void Changed(std::string text);

    bool multiLine_;
    std::string text_;  // the text last set or seen
    int maxLength_ = 0;
    bool readOnly_ = false;
    bool border_ = true;
    bool autoSelect_ = true;
    bool settingText_ = false;
};

}
