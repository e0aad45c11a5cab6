#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <utility>

#include "ui/ControlBuilder.h"
#include "ui/Form.h"

namespace ui {

class Canvas;
class Control;

// A form's stored controls as data. A table row names the control, its class, its parent (empty:
// the form), its bounds, the properties that differ from the class's defaults and its handlers,
// methods of the owner (usually the dialog's form class), bound by BuildStoredControls:
//
//   const ui::StoredControl<TDialogue09> Controls[] = {
//       {"MainPanel", ui::ControlClass::Panel, "", {8, 16, 665, 513}, {.parentColor = true}},
//       {"Button1", ui::ControlClass::Image, "MainPanel", {376, 344, 65, 33}, {},
//        {.mouseDown = &TDialogue09::Button1MouseDown, .mouseUp = &TDialogue09::Button1MouseUp}},
//   };
template <class Owner>
struct StoredHandlers {
    void (Owner::*mouseDown)(Control&, MouseButton, ShiftState, int, int) = nullptr;
    void (Owner::*mouseMove)(Control&, ShiftState, int, int) = nullptr;
    void (Owner::*mouseUp)(Control&, MouseButton, ShiftState, int, int) = nullptr;
    void (Owner::*click)(Component&) = nullptr;
    void (Owner::*dblClick)(Component&) = nullptr;
    void (Owner::*mouseEnter)(Component&) = nullptr;
    void (Owner::*mouseLeave)(Component&) = nullptr;
    void (Owner::*change)(Component&) = nullptr;
    void (Owner::*keyDown)(Control&, std::uint16_t&, ShiftState) = nullptr;
    void (Owner::*keyUp)(Control&, std::uint16_t&, ShiftState) = nullptr;
    void (Owner::*contextPopup)(Control&, Point, bool&) = nullptr;
    void (Owner::*drawItem)(Control&, int, Canvas&, const Rect&, bool) = nullptr;
    void (Owner::*timer)(Component&) = nullptr;
};

template <class Owner>
struct StoredControl {
    std::string_view name;
    ControlClass controlClass;
    std::string_view parent{};
    Bounds bounds{};
    StoredProps props{};
    StoredHandlers<Owner> on{};
};

namespace detail {

// Wraps a handler method as a plain callable on owner; an empty one for a null method.
template <class Owner, class Result, class... Args>
std::function<void(Args...)> Bind(Owner& owner, Result (Owner::*method)(Args...))
{
    if (!method)
        return {};
    return [&owner, method](Args... args) { (owner.*method)(std::forward<Args>(args)...); };
}

}

// Builds every row of the table into form, in table order (a later control lies above an earlier
// one of the same parent), and binds the handlers to owner.
template <class Owner>
void BuildStoredControls(Form& form, std::span<const StoredControl<Owner>> table, Owner& owner)
{
    for (const StoredControl<Owner>& row : table) {
        Component& built = BuildStoredControl(form, {row.name, row.controlClass, row.parent, row.bounds, row.props});
        const StoredHandlers<Owner>& on = row.on;
        BindHandlers(built, {
                                .mouseDown = detail::Bind(owner, on.mouseDown),
                                .mouseMove = detail::Bind(owner, on.mouseMove),
                                .mouseUp = detail::Bind(owner, on.mouseUp),
                                .click = detail::Bind(owner, on.click),
                                .dblClick = detail::Bind(owner, on.dblClick),
                                .mouseEnter = detail::Bind(owner, on.mouseEnter),
                                .mouseLeave = detail::Bind(owner, on.mouseLeave),
                                .change = detail::Bind(owner, on.change),
                                .keyDown = detail::Bind(owner, on.keyDown),
                                .keyUp = detail::Bind(owner, on.keyUp),
                                .contextPopup = detail::Bind(owner, on.contextPopup),
                                .drawItem = detail::Bind(owner, on.drawItem),
                                .timer = detail::Bind(owner, on.timer),
                            });
    }
}

template <class Owner, size_t N>
void BuildStoredControls(Form& form, const StoredControl<Owner> (&table)[N], Owner& owner)
{
    BuildStoredControls(form, std::span<const StoredControl<Owner>>(table, N), owner);
}

}
