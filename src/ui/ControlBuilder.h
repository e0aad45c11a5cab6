#pragma once
#include <optional>
#include <string_view>

#include "ui/Color.h"
#include "ui/Events.h"
#include "ui/Geometry.h"
#include "ui/Label.h"

namespace ui {

class Component;
class Form;

enum class ControlClass { Panel, Image, Label, Edit, Memo, ListBox, ComboBox, Animate, Timer };

// The stored properties of one control; only those given are applied, the rest keep the class's
// defaults. Properties that a class does not have are an error of the table (ui::Error).
struct StoredProps {
    std::string_view caption{};  // a label's caption, an edit's or memo's text
    std::optional<bool> visible{};
    std::optional<bool> enabled{};
    std::optional<int> tag{};
    std::optional<ui::Color> color{};
    std::optional<bool> parentColor{};
    std::optional<ui::Alignment> alignment{};
    std::optional<TextLayout> layout{};
    std::optional<bool> autoSize{};
    std::optional<bool> wordWrap{};
    std::optional<bool> transparent{};
    std::optional<bool> center{};
    std::optional<bool> stretch{};
    std::optional<int> maxLength{};
    std::optional<bool> border{};
    std::optional<bool> autoSelect{};
    std::optional<bool> readOnly{};
    std::optional<bool> ownerDraw{};
    std::optional<int> itemHeight{};
    std::optional<int> interval{};
};

struct ControlDescription {
    std::string_view name;
    ControlClass controlClass;
    std::string_view parent{};  // empty: the form
    Bounds bounds{};
    StoredProps props{};
};

// The handlers of one stored control; empty ones are not bound.
struct HandlerSet {
    MouseEvent mouseDown{};
    MouseMoveEvent mouseMove{};
    MouseEvent mouseUp{};
    NotifyEvent click{};
    NotifyEvent dblClick{};
    NotifyEvent mouseEnter{};
    NotifyEvent mouseLeave{};
    NotifyEvent change{};
    KeyEvent keyDown{};
    KeyEvent keyUp{};
    ContextPopupEvent contextPopup{};
    DrawItemEvent drawItem{};
    NotifyEvent timer{};
};

// Makes one stored control (or timer), names it, sets it up and puts it on top of its parent.
Component& BuildStoredControl(Form& form, const ControlDescription& description);
// Binds the handlers; a handler for an event that the component does not have throws ui::Error.
void BindHandlers(Component& component, const HandlerSet& handlers);

}
