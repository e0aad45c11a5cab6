/*
 * Builds a form's stored controls and timers from descriptions and binds their handlers.
 * BuildStoredControl first checks, as bitmasks, that each property given belongs to the
 * description's class; a timer then becomes a component of the form, while any other class is
 * made, given its common and then its class-specific properties, and added on top of its parent,
 * the form or a container found by name. BindHandlers uses dynamic_cast to check that each given
 * handler's event exists on the component's type before assigning it.
 */
#include "ui/ControlBuilder.h"

#include <memory>
#include <string>

#include "ui/Animate.h"
#include "ui/ComboBox.h"
#include "ui/Error.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/ListBox.h"
#include "ui/Memo.h"
#include "ui/Panel.h"
#include "ui/Timer.h"

namespace ui {

namespace {

// One bit per StoredProps field, so the properties given and those a class allows compare as
// masks.
enum Prop : unsigned {
    Caption = 1u << 0, Visible = 1u << 1, Enabled = 1u << 2, Tag = 1u << 3, ColorProp = 1u << 4,
    ParentColorProp = 1u << 5, AlignmentProp = 1u << 6, Layout = 1u << 7, AutoSize = 1u << 8,
    WordWrap = 1u << 9, Transparent = 1u << 10, Center = 1u << 11, Stretch = 1u << 12, MaxLength = 1u << 13,
    Border = 1u << 14, AutoSelect = 1u << 15, ReadOnly = 1u << 16, OwnerDraw = 1u << 17,
    ItemHeight = 1u << 18, Interval = 1u << 19,
};

// Timers use Enabled | Tag on their own, without Visible.
constexpr unsigned Common = Visible | Enabled | Tag;
constexpr unsigned Coloured = ColorProp | ParentColorProp;

unsigned GivenProps(const StoredProps& p)
{
    unsigned given = 0;
    auto mark = [&](bool set, Prop prop) { given |= set ? prop : 0u; };
    // An empty caption counts as not given, so any class accepts it.
    mark(!p.caption.empty(), Caption);
    mark(p.visible.has_value(), Visible);
    mark(p.enabled.has_value(), Enabled);
    mark(p.tag.has_value(), Tag);
    mark(p.color.has_value(), ColorProp);
    mark(p.parentColor.has_value(), ParentColorProp);
    mark(p.alignment.has_value(), AlignmentProp);
    mark(p.layout.has_value(), Layout);
    mark(p.autoSize.has_value(), AutoSize);
    mark(p.wordWrap.has_value(), WordWrap);
    mark(p.transparent.has_value(), Transparent);
    mark(p.center.has_value(), Center);
    mark(p.stretch.has_value(), Stretch);
    mark(p.maxLength.has_value(), MaxLength);
    mark(p.border.has_value(), Border);
    mark(p.autoSelect.has_value(), AutoSelect);
    mark(p.readOnly.has_value(), ReadOnly);
    mark(p.ownerDraw.has_value(), OwnerDraw);
    mark(p.itemHeight.has_value(), ItemHeight);
    mark(p.interval.has_value(), Interval);
    return given;
}

// The mask of properties each class takes; for an Image with wordWrap set, GivenProps yields 512,
// which the Image mask lacks, so 512 is reported.
unsigned AllowedProps(ControlClass controlClass)
{
    switch (controlClass) {
    case ControlClass::Panel: return Common | Coloured;
    case ControlClass::Image: return Common | AutoSize | Transparent | Center | Stretch;
    case ControlClass::Label:
        return Common | Coloured | Caption | AlignmentProp | Layout | AutoSize | WordWrap | Transparent;
    case ControlClass::Edit: return Common | Coloured | Caption | MaxLength | Border | AutoSelect | ReadOnly;
    case ControlClass::Memo: return Common | Coloured | Caption | MaxLength | Border | ReadOnly | WordWrap;
    case ControlClass::ListBox: return Common | Coloured | Border | OwnerDraw | ItemHeight;
    case ControlClass::ComboBox: return Common | Coloured;
    case ControlClass::Animate: return Common | Center | Transparent;
    case ControlClass::Timer: return Enabled | Tag | Interval;
    }
    // Reached only for a value outside the enumerators.
    return 0;
}

std::unique_ptr<Control> MakeControl(ControlClass controlClass)
{
    switch (controlClass) {
    case ControlClass::Panel: return std::make_unique<Panel>();
    case ControlClass::Image: return std::make_unique<Image>();
    case ControlClass::Label: return std::make_unique<Label>();
    case ControlClass::Edit: return std::make_unique<Edit>();
    case ControlClass::Memo: return std::make_unique<Memo>();
    case ControlClass::ListBox: return std::make_unique<ListBox>();
    case ControlClass::ComboBox: return std::make_unique<ComboBox>();
    case ControlClass::Animate: return std::make_unique<Animate>();
    case ControlClass::Timer: break;
    }
    // Timers are not controls; BuildStoredControl sends them to BuildTimer before reaching this.
    throw Error("A timer is no control");
}

// Picks the branch by the control's dynamic type; only the first matching branch runs.
void ApplyClassProps(Control& control, const StoredProps& p)
{
    if (auto* label = dynamic_cast<Label*>(&control)) {
        // First, so that a label that does not size itself keeps its stored bounds.
        if (p.autoSize) label->SetAutoSize(*p.autoSize);
        if (p.alignment) label->SetAlignment(*p.alignment);
        if (p.layout) label->SetLayout(*p.layout);
        if (p.wordWrap) label->SetWordWrap(*p.wordWrap);
        if (p.transparent) label->SetTransparent(*p.transparent);
        // Set after the name, so a stored label without a caption shows none.
        label->SetCaption(std::string(p.caption));
    } else if (auto* image = dynamic_cast<Image*>(&control)) {
        if (p.center) image->SetCenter(*p.center);
        if (p.stretch) image->SetStretch(*p.stretch);
        if (p.transparent) image->SetTransparent(*p.transparent);
        if (p.autoSize) image->SetAutoSize(*p.autoSize);
    } else if (auto* edit = dynamic_cast<Edit*>(&control)) {
        // Word wrap is applied only when the edit is also a Memo.
        if (auto* memo = dynamic_cast<Memo*>(edit); memo && p.wordWrap) memo->SetWordWrap(*p.wordWrap);
        if (p.maxLength) edit->SetMaxLength(*p.maxLength);
        if (p.border) edit->SetBorder(*p.border);
        if (p.autoSelect) edit->SetAutoSelect(*p.autoSelect);
        if (p.readOnly) edit->SetReadOnly(*p.readOnly);
        // The text is set even when the caption is empty, through SetText, which skips a text
        // equal to the current one.
        edit->SetText(std::string(p.caption));
    } else if (auto* list = dynamic_cast<ListBox*>(&control)) {
        if (p.border) list->SetBorder(*p.border);
        if (p.ownerDraw) list->SetOwnerDraw(*p.ownerDraw);
        if (p.itemHeight) list->SetItemHeight(*p.itemHeight);
    } else if (auto* animate = dynamic_cast<Animate*>(&control)) {
        if (p.center) animate->SetCenter(*p.center);
        if (p.transparent) animate->SetTransparent(*p.transparent);
    }
}

Component& BuildTimer(Form& form, const ControlDescription& d)
{
    // A timer is owned by the form as a component, not placed among any container's children.
    auto timer = std::make_unique<Timer>(&form);
    timer->SetName(std::string(d.name));
    if (d.props.enabled) timer->SetEnabled(*d.props.enabled);
    if (d.props.interval) timer->SetInterval(unsigned(*d.props.interval));
    if (d.props.tag) timer->SetTag(*d.props.tag);
    return form.AddComponent(std::move(timer));
}

}

Component& BuildStoredControl(Form& form, const ControlDescription& d)
{
    std::string name(d.name);
    // Any bit given but not allowed is an error; the message shows the offending bits as a decimal
    // mask.
    if (unsigned wrong = GivenProps(d.props) & ~AllowedProps(d.controlClass))
        throw Error("Stored control " + name + " has properties its class lacks (mask " + std::to_string(wrong) + ")");
    if (d.controlClass == ControlClass::Timer)
        return BuildTimer(form, d);

    // An empty parent name means the form itself; otherwise the container is looked up by name on
    // the form.
    Container& parent = d.parent.empty() ? form : form.Find<Container>(d.parent);
    std::unique_ptr<Control> control = MakeControl(d.controlClass);
    control->SetName(name);
    // The control has no parent yet, so these setters' hooks find none and repaint nothing.
    control->SetBounds(d.bounds.left, d.bounds.top, d.bounds.width, d.bounds.height);
    const StoredProps& p = d.props;
    if (p.visible) control->SetVisible(*p.visible);
    if (p.enabled) control->SetEnabled(*p.enabled);
    if (p.tag) control->SetTag(*p.tag);
    if (p.color) control->SetColor(*p.color);
    // ParentColor comes after Color because SetColor clears parentColor_; in the other order a
    // stored ParentColor of true would be undone.
    if (p.parentColor) control->SetParentColor(*p.parentColor);
    ApplyClassProps(*control, p);
    // Each control is added as topmost, so the order of the descriptions sets the z-order.
    return parent.Add(std::move(control));
}

void BindHandlers(Component& component, const HandlerSet& h)
{
    auto* control = dynamic_cast<Control*>(&component);
    auto* windowed = dynamic_cast<WinControl*>(&component);
    auto* edit = dynamic_cast<Edit*>(&component);
    auto* combo = dynamic_cast<ComboBox*>(&component);
    auto* list = dynamic_cast<ListBox*>(&component);
    auto* timer = dynamic_cast<Timer*>(&component);
    // Returns whether the handler was given, so only non-empty handlers are assigned; a given
    // handler whose event the type lacks throws.
    auto need = [&](bool given, bool has, const char* event) {
        if (given && !has)
            throw Error("Stored control " + component.Name() + " has no " + event + " event");
        return given;
    };
    if (need(bool(h.mouseDown), control, "MouseDown")) control->OnMouseDown = h.mouseDown;
    if (need(bool(h.mouseMove), control, "MouseMove")) control->OnMouseMove = h.mouseMove;
    if (need(bool(h.mouseUp), control, "MouseUp")) control->OnMouseUp = h.mouseUp;
    if (need(bool(h.click), control, "Click")) control->OnClick = h.click;
    if (need(bool(h.dblClick), control, "DblClick")) control->OnDblClick = h.dblClick;
    if (need(bool(h.mouseEnter), control, "MouseEnter")) control->OnMouseEnter = h.mouseEnter;
    if (need(bool(h.mouseLeave), control, "MouseLeave")) control->OnMouseLeave = h.mouseLeave;
    if (need(bool(h.keyDown), windowed, "KeyDown")) windowed->OnKeyDown = h.keyDown;
    if (need(bool(h.keyUp), windowed, "KeyUp")) windowed->OnKeyUp = h.keyUp;
    if (need(bool(h.contextPopup), windowed, "ContextPopup")) windowed->OnContextPopup = h.contextPopup;
    if (need(bool(h.drawItem), list, "DrawItem")) list->OnDrawItem = h.drawItem;
    if (need(bool(h.timer), timer, "Timer")) timer->OnTimer = h.timer;
    // The Change event exists on edits and combo boxes; an edit is checked first.
    if (need(bool(h.change), edit || combo, "Change")) {
        if (edit)
            edit->OnChange = h.change;
        else
            combo->OnChange = h.change;
    }
}

}
