/*
 * Builds the setup dialog's form from a table of stored control rows, then fills the dialog's
 * control members by name. StoredRows lists all the controls in creation order, and each row names
 * a parent that appears earlier in the table. HandlersOf turns each row's Handlers kind and number
 * into callbacks on the dialog. BuildSetupForm builds and binds every row, and only after all of
 * them exist does it look them up. The names made in StoredRows and the names looked up in
 * BuildSetupForm must stay identical.
 */
#include "dialogs/setup/SetupForm.h"

#include <string>
#include <vector>

#include "dialogs/setup/TSetupDialogue.h"
#include "ui/ControlBuilder.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace dialogs {

namespace {

using ui::ControlClass;

// Which stored handlers a control has; the number is its button, tab or list position.
enum class Handlers { None, Background, Button, Caption, Tab, ListCaption };

// One stored control: what to build, under which parent, and which handler kind to bind. number is
// passed to the numbered handlers as the button (1–10), tab (1–8) or list position (1–4).
struct Row {
    std::string name;
    ControlClass controlClass;
    std::string parent;
    ui::Bounds bounds;
    ui::StoredProps props;
    Handlers handlers = Handlers::None;
    int number = 0;
};

// Every label is stored without auto size, transparent and centred vertically.
ui::StoredProps LabelProps(ui::StoredProps props)
{
    props.autoSize = false;
    props.transparent = true;
    props.layout = ui::TextLayout::Center;
    return props;
}

// Indexed by list position k from 1 to 4, so entry 0 is an unused empty bound. The captions stack
// down the left edge; for example, k=2 sits at y 27.
constexpr ui::Bounds CaptionPlaces[5] = {{}, {8, 8, 121, 17}, {8, 27, 121, 13}, {8, 43, 121, 13}, {8, 59, 121, 13}};
// The lists sit in a 2×2 grid: k 1 and 2 in the left column at y 72 and 136, and k 3 and 4 at x
// 80.
constexpr ui::Bounds ListPlaces[5] = {{}, {8, 72, 49, 57}, {8, 136, 49, 57}, {80, 72, 49, 57}, {80, 136, 49, 57}};

// The stored form in creation order: in each container the background first, so it lies beneath.
std::vector<Row> StoredRows()
{
    const auto label = [](ui::StoredProps props) { return LabelProps(props); };
    std::vector<Row> rows{
        {"MainPanel", ControlClass::Panel, "", {8, 8, 777, 617}, {.parentColor = true}},
        {"BG", ControlClass::Image, "MainPanel", {0, 0, 761, 585}, {}, Handlers::Background},
        {"Button1", ControlClass::Image, "MainPanel", {464, 509, 64, 30}, {}, Handlers::Button, 1},
    };
    // Buttons 2 to 10 are built hidden and share one place at x 8; only Button1 starts visible, at
    // x 464.
    for (int k = 2; k <= 10; ++k)
        rows.push_back({"Button" + std::to_string(k), ControlClass::Image, "MainPanel", {8, 509, 64, 30},
                        {.visible = false}, Handlers::Button, k});
    rows.push_back({"Hint", ControlClass::Label, "MainPanel", {8, 507, 32, 13},
                    label({.alignment = ui::Alignment::Center}), Handlers::Background});
    rows.push_back({"CaptionLabel", ControlClass::Label, "MainPanel", {8, 11, 121, 13},
                    label({.alignment = ui::Alignment::Center}), Handlers::Caption});
    // The page labels stack 35 pixels apart: n=1 sits at y 40 and n=8 at y 285.
    for (int n = 1; n <= 8; ++n)
        rows.push_back({"Page" + std::to_string(n) + "Label", ControlClass::Label, "MainPanel",
                        {8, 40 + 35 * (n - 1), 113, 30},
                        label({.visible = false, .alignment = ui::Alignment::Center, .wordWrap = true}),
                        Handlers::Tab, n});
    for (int n = 1; n <= 8; ++n) {
        const std::string page = "Page" + std::to_string(n);
        // All eight pages use the same bounds, so they overlap one another.
        rows.push_back({page, ControlClass::Panel, "MainPanel", {136, 40, 225, 209}, {}});
        rows.push_back({page + "BG", ControlClass::Image, page, {0, 0, 225, 209}, {}, Handlers::Background});
        // A caption's Tag is its page index from 0 (n - 1), while its list panel's Tag is the page
        // number from 1 (n). The handlers that read Tag depend on this difference.
        for (int k = 1; k <= 4; ++k)
            rows.push_back({"List" + std::to_string(n) + std::to_string(k) + "Caption", ControlClass::Label, page,
                            CaptionPlaces[k],
                            label({.visible = false, .tag = n - 1, .alignment = ui::Alignment::Center}),
                            Handlers::ListCaption, k});
        for (int k = 1; k <= 4; ++k) {
            const std::string list = "List" + std::to_string(n) + std::to_string(k);
            rows.push_back({list, ControlClass::Panel, page, ListPlaces[k], {.visible = false, .tag = n}});
            rows.push_back({list + "BG", ControlClass::Image, list, {0, 0, 49, 57}, {}, Handlers::Background});
        }
    }
    rows.push_back({"IntroPage", ControlClass::Panel, "MainPanel", {8, 480, 121, 41}, {.visible = false}});
    rows.push_back({"IntroPageBG", ControlClass::Image, "IntroPage", {0, 0, 121, 41}, {}, Handlers::Background});
    rows.push_back({"IntroText", ControlClass::Label, "IntroPage", {16, 0, 97, 17}, label({.wordWrap = true}),
                    Handlers::Background});
    // The table holds 137 rows: MainPanel, BG, 10 buttons, Hint, CaptionLabel and 8 page labels,
    // then 14 controls per page for 8 pages, then 3 intro controls.
    return rows;
}

// d is captured by reference in every callback, so the dialog must outlive the form's bound
// handlers. n is captured by value, so each callback keeps its own number.
ui::HandlerSet HandlersOf(const Row& row, TSetupDialogue& d)
{
    using ui::Control;
    using ui::MouseButton;
    using ui::ShiftState;
    const int n = row.number;
    // Background rows bind only this mouse-move callback, which clears the hover through
    // BGMouseMove.
    const ui::MouseMoveEvent background = [&d](Control& c, ShiftState s, int x, int y) { d.BGMouseMove(c, s, x, y); };
    switch (row.handlers) {
    case Handlers::None: return {};
    case Handlers::Background: return {.mouseMove = background};
    case Handlers::Button:
        return {.mouseDown = [&d, n](Control& c, MouseButton b, ShiftState s, int x, int y) { d.ButtonMouseDown(n, c, b, s, x, y); },
                .mouseMove = [&d, n](Control& c, ShiftState s, int x, int y) { d.ButtonMouseMove(n, c, s, x, y); },
                .mouseUp = [&d, n](Control& c, MouseButton b, ShiftState s, int x, int y) { d.ButtonMouseUp(n, c, b, s, x, y); }};
    case Handlers::Caption:
        return {.mouseDown = [&d](Control& c, MouseButton b, ShiftState s, int x, int y) { d.CaptionLabelMouseDown(c, b, s, x, y); },
                .mouseMove = [&d](Control& c, ShiftState s, int x, int y) { d.CaptionLabelMouseMove(c, s, x, y); }};
    case Handlers::Tab:
        return {.mouseDown = [&d, n](Control& c, MouseButton b, ShiftState s, int x, int y) { d.PageLabelMouseDown(n, c, b, s, x, y); },
                .mouseMove = [&d, n](Control& c, ShiftState s, int x, int y) { d.PageLabelMouseMove(n, c, s, x, y); },
                .mouseUp = [&d, n](Control& c, MouseButton b, ShiftState s, int x, int y) { d.PageLabelMouseUp(n, c, b, s, x, y); },
                .click = [&d, n](ui::Component&) { d.PageLabelClick(n); }};
    case Handlers::ListCaption:
        return {.mouseDown = [&d, n](Control& c, MouseButton b, ShiftState s, int x, int y) { d.ListCaptionMouseDown(n, c, b, s, x, y); },
                .mouseMove = [&d, n](Control& c, ShiftState s, int x, int y) { d.ListCaptionMouseMove(n, c, s, x, y); }};
    }
    // Reached only for a value outside the enum, and binds nothing.
    return {};
}

template <class T>
T* Find(ui::Form& form, const std::string& name)
{
    return &form.Find<T>(name);
}

}

void BuildSetupForm(ui::Form& form, TSetupDialogue& d)
{
    for (const Row& row : StoredRows()) {
        ui::Component& built =
            ui::BuildStoredControl(form, {row.name, row.controlClass, row.parent, row.bounds, row.props});
        ui::BindHandlers(built, HandlersOf(row, d));
    }
    // The lookups start at 1, so entry 0 of Buttons, PageLabels, Pages, PageBGs and of each Lists
    // row is not set here.
    d.MainPanel = Find<ui::Panel>(form, "MainPanel");
    d.BG = Find<ui::Image>(form, "BG");
    for (int k = 1; k <= 10; ++k)
        d.Buttons[k] = Find<ui::Image>(form, "Button" + std::to_string(k));
    d.Hint = Find<ui::Label>(form, "Hint");
    d.CaptionLabel = Find<ui::Label>(form, "CaptionLabel");
    for (int n = 1; n <= 8; ++n) {
        const std::string page = "Page" + std::to_string(n);
        d.PageLabels[n] = Find<ui::Label>(form, page + "Label");
        d.Pages[n] = Find<ui::Panel>(form, page);
        d.PageBGs[n] = Find<ui::Image>(form, page + "BG");
        for (int k = 1; k <= 4; ++k) {
            const std::string list = "List" + std::to_string(n) + std::to_string(k);
            d.Lists[n][k] = {Find<ui::Label>(form, list + "Caption"), Find<ui::Panel>(form, list),
                             Find<ui::Image>(form, list + "BG")};
        }
    }
    d.IntroPage = Find<ui::Panel>(form, "IntroPage");
    d.IntroPageBG = Find<ui::Image>(form, "IntroPageBG");
    d.IntroText = Find<ui::Label>(form, "IntroText");
}

}
