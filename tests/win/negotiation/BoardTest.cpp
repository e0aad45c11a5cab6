// The board in process: selection, conversation, sayings, gifts, the amount's hold and the knob's
// drag, driven by real mouse and key messages to the form.
#include <gtest/gtest.h>

#include <cstring>

#include "NegotiationBoard.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Panel.h"
#include "ui/Timer.h"

namespace {

using namespace negotiationtest;

class BoardTest : public ::testing::Test {
protected:
    std::unique_ptr<Board> Open()
    {
        auto board = std::make_unique<Board>(skin, host);
        // The real pointer must not wander into the test's hovers.
        return board;
    }

    std::string Caption(Board& board, const char* label) { return board.Find<ui::Label>(label).Caption(); }
    bool Enabled(Board& board, const char* control) { return board.Find<ui::Control>(control).Enabled(); }

    BoardSkin skin;
    HostRecord host;
};

TEST_F(BoardTest, PressingAPlayersFlagShowsHisStockBarsAndConversation)
{
    host.record.Attitude[3][0] = 40;
    host.record.Attitude[0][3] = 33;
    const int32_t reveal[7] = {0, 20, 40, 60, 80, 100, 100};
    std::memcpy(host.record.RevealLevel, reveal, sizeof reveal);
    auto board = Open();
    board->Press("Flag4");

    const char* stock[] = {"13", "23", "33", "?", "?", "?", "?"};
    for (int r = 0; r < 7; ++r)
        EXPECT_EQ(Caption(*board, ("Label" + std::to_string(10 + r)).c_str()), stock[r]) << r;
    EXPECT_EQ(Caption(*board, "Label8"), "40%");
    EXPECT_EQ(Caption(*board, "Label17"), "33%");
    EXPECT_EQ(board->Find<ui::Image>("Scroller1").Left(), 126 + 68);
    EXPECT_EQ(board->Find<ui::Image>("Scroller2").Left(), 474 + 56);
    EXPECT_TRUE(board->Find<ui::Image>("Scroller2").Visible());
    EXPECT_EQ(board->Find<ui::Image>("MetkaChk").Left(), 3 * 43 + 238);
    EXPECT_EQ(Caption(*board, "Label1"), "line 0");
    EXPECT_EQ(Caption(*board, "Label3"), "line 30/line 31, line 34");
    EXPECT_TRUE(Enabled(*board, "Button3"));
    EXPECT_FALSE(Enabled(*board, "Button4"));
    EXPECT_FALSE(Enabled(*board, "Button5"));
    EXPECT_TRUE(Enabled(*board, "Button6"));
    board->Release("Flag4");
    EXPECT_EQ(Caption(*board, "Label9"), "line 0");
}

// The knob stays on its track whatever attitude the host passed; the number shows it as given.
TEST_F(BoardTest, KnobsStandOnTheirTracks)
{
    const struct {
        int32_t attitude;
        int left;
    } cases[] = {{0, 474}, {50, 474 + 86}, {33, 474 + 56}, {100, 474 + 172}, {150, 474 + 172}, {-20, 474}};
    for (const auto& c : cases) {
        host.record.Attitude[0][2] = c.attitude;
        auto board = Open();
        board->Click("Flag3");
        EXPECT_EQ(board->Find<ui::Image>("Scroller2").Left(), c.left) << c.attitude;
        EXPECT_EQ(Caption(*board, "Label17"), std::to_string(c.attitude) + "%");
    }
}

TEST_F(BoardTest, OwnAndAbsentFlagsGoNoFurtherThanTheStock)
{
    host.record.PlayerActive[6] = 0;
    auto board = Open();
    board->Click("Flag1");
    EXPECT_EQ(Caption(*board, "Label10"), "10");
    EXPECT_FALSE(board->Find<ui::Image>("Scroller1").Visible());
    EXPECT_EQ(board->Find<ui::Image>("MetkaChk").Left(), -1000);
    EXPECT_EQ(Caption(*board, "Label1"), "line 0");
    for (const char* button : {"Button3", "Button4", "Button5", "Button6"})
        EXPECT_FALSE(Enabled(*board, button)) << button;

    board->Click("Flag7");
    EXPECT_EQ(Caption(*board, "Label10"), "");
    EXPECT_FALSE(Enabled(*board, "Button6"));
}

TEST_F(BoardTest, ATopicSaidGoesIntoTheConversationAndTheTablesOnce)
{
    auto board = Open();
    board->Click("Flag6");
    board->Click("Button3");
    EXPECT_EQ(Caption(*board, "String3"), "T2L0");
    EXPECT_TRUE(board->Find<ui::Label>("String9").Visible());
    board->Click("String3");
    EXPECT_EQ(Caption(*board, "Label9"), "T2L0");
    EXPECT_TRUE(Enabled(*board, "Button5"));
    board->Click("Button5");

    auto& d = board->Dialog();
    EXPECT_EQ(d.Negotiation.Topics[0][5], 2);
    EXPECT_EQ(d.Negotiation.Said[5][0], 1);
    EXPECT_EQ(Caption(*board, "Label1"), "line 0\n> NAME0: \"T2L0\"");
    EXPECT_FALSE(Enabled(*board, "Button3"));
    EXPECT_FALSE(Enabled(*board, "Button5"));
    EXPECT_FALSE(board->Find<ui::Label>("String1").Visible());

    // A second topic to the same player is refused: the list button stays off.
    board->Click("Flag2");
    board->Click("Flag6");
    EXPECT_EQ(Caption(*board, "Label1"), "line 0\n> NAME0: \"T2L0\"");
    EXPECT_FALSE(Enabled(*board, "Button3"));
}

TEST_F(BoardTest, AnAnswerSaidAnswersThePendingTopic)
{
    host.record.PendingTopics[5][0] = 4;
    // Topic 8's last line is a null pointer: an empty line, hidden.
    host.record.PendingTopics[5][0] = 8;
    auto board = Open();
    board->Click("Flag6");
    EXPECT_EQ(Caption(*board, "Label1"), "line 0\n> NAME5: \"T8L0\"");
    EXPECT_TRUE(Enabled(*board, "Button4"));
    board->Click("Button4");
    EXPECT_EQ(Caption(*board, "String3"), "T8L3");
    EXPECT_FALSE(board->Find<ui::Label>("String9").Visible());
    board->Click("String3");
    board->Click("Button5");
    auto& d = board->Dialog();
    EXPECT_EQ(d.Negotiation.Answers[0][5], 2);
    EXPECT_EQ(d.Negotiation.Said[5][1], 1);
    EXPECT_EQ(Caption(*board, "Label1"), "line 0\n> NAME5: \"T8L0\"\n> NAME0 replies: \"T8L3\"");
    EXPECT_FALSE(Enabled(*board, "Button4"));
}

TEST_F(BoardTest, AForbiddenTopicShowsTheHostsTopicAndKeepsTheButtonOff)
{
    host.record.Allowed[5][0] = 0;
    host.record.Topics[0][5] = 1;
    auto board = Open();
    board->Click("Flag6");
    EXPECT_EQ(Caption(*board, "Label1"), "line 0\n> NAME0: \"T1L0\"");
    EXPECT_FALSE(Enabled(*board, "Button3"));
}

TEST_F(BoardTest, GiftsAddUpAndLeaveTheStockLower)
{
    auto board = Open();
    board->Click("Flag6");
    const auto give = [&](int amount) {
        board->Click("Button6");
        EXPECT_TRUE(board->Find<ui::Panel>("Panel1").Visible());
        EXPECT_FALSE(Enabled(*board, "Button2"));
        board->Click("Res1");
        for (int i = 0; i < amount; ++i)
            board->Click("ButtonR");
        EXPECT_EQ(Caption(*board, "Label19"), std::to_string(amount));
        board->Click("Button8");
    };
    give(3);
    give(4);
    auto& d = board->Dialog();
    EXPECT_EQ(d.Negotiation.Transfers[0][0][5], 7);
    EXPECT_EQ(d.Negotiation.Stock[0][0], 3);
    EXPECT_EQ(Caption(*board, "Label1"), "line 0\n> NAME0: gives 7 res0.");
    EXPECT_FALSE(board->Find<ui::Panel>("Panel1").Visible());
    EXPECT_TRUE(Enabled(*board, "Button2"));

    // The panel opened again shows the lower stock, and a gift stops at it.
    board->Click("Button6");
    board->Click("Res1");
    EXPECT_EQ(Caption(*board, "Label20"), "3");
    for (int i = 0; i < 5; ++i)
        board->Click("ButtonR");
    EXPECT_EQ(Caption(*board, "Label19"), "3");
    EXPECT_EQ(Caption(*board, "Label20"), "0");
    EXPECT_FALSE(Enabled(*board, "ButtonR"));
    EXPECT_TRUE(Enabled(*board, "ButtonL"));
    board->Click("Button7");
    EXPECT_EQ(d.Negotiation.Transfers[0][0][5], 7);
    EXPECT_EQ(d.SelectedResource, -1);
}

// A hold pauses, then runs the amount to one short of the bound; the release makes the last step.
TEST_F(BoardTest, AHeldAmountButtonRunsToTheBound)
{
    auto board = Open();
    board->Click("Flag6");
    board->Click("Button6");
    board->Click("Res1");
    board->Press("ButtonR");
    uitest::Pump(500);
    EXPECT_EQ(board->Dialog().Amount, 0);
    uitest::Pump(1500);
    EXPECT_EQ(board->Dialog().Amount, 9);
    EXPECT_FALSE(Enabled(*board, "ButtonR"));
    EXPECT_FALSE(Enabled(*board, "ButtonL"));
    board->Release("ButtonR");
    EXPECT_EQ(board->Dialog().Amount, 10);
    EXPECT_TRUE(Enabled(*board, "ButtonL"));
    EXPECT_FALSE(board->Find<ui::Timer>("Timer1").Enabled());
    EXPECT_EQ(board->Find<ui::Timer>("Timer1").Interval(), 1000u);

    board->Press("ButtonL");
    uitest::Pump(1600);
    EXPECT_EQ(board->Dialog().Amount, 1);
    board->Release("ButtonL");
    EXPECT_EQ(board->Dialog().Amount, 0);
    EXPECT_TRUE(Enabled(*board, "ButtonR"));
}

// When the panel closes or the capture goes elsewhere during a hold, the hold ends: nothing the
// user no longer sees changes the amount, and nothing hidden is given.
TEST_F(BoardTest, AHoldEndsWithThePanelOrTheCapture)
{
    const struct {
        const char* name;
        void (*end)(Board&);
        int32_t given;
    } cases[] = {
        {"Enter confirms the panel",
         [](Board& b) {
             SendMessageA(b.Handle(), WM_KEYDOWN, VK_RETURN, 1);
             SendMessageA(b.Handle(), WM_KEYUP, VK_RETURN, 1 | (LPARAM(3) << 30));
         },
         -1},
        {"Esc cancels the panel",
         [](Board& b) {
             SendMessageA(b.Handle(), WM_KEYDOWN, VK_ESCAPE, 1);
             SendMessageA(b.Handle(), WM_KEYUP, VK_ESCAPE, 1 | (LPARAM(3) << 30));
         },
         0},
        {"another window takes the capture", [](Board&) { SetCapture(uitest::HostWindow::Shared().Handle()); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto board = Open();
        auto& d = board->Dialog();
        board->Click("Flag6");
        board->Click("Button6");
        board->Click("Res1");
        board->Press("ButtonR");
        // The hold's first step comes a second after the press, later on a loaded machine.
        uitest::Pump(1000);
        for (int waited = 0; d.Amount == 0 && waited < 3000; waited += 10)
            uitest::Pump(10);
        const int32_t shown = d.Amount;
        EXPECT_GT(shown, 0);
        c.end(*board);
        ReleaseCapture();
        const int32_t given = c.given < 0 ? shown : c.given;
        EXPECT_EQ(d.Negotiation.Transfers[0][0][5], given);
        const int32_t after = d.Amount;
        uitest::Pump(300);
        board->Release("ButtonR");
        EXPECT_EQ(d.Amount, after);
        EXPECT_FALSE(board->Find<ui::Timer>("Timer1").Enabled());
        if (board->Find<ui::Panel>("Panel1").Visible()) {
            EXPECT_EQ(Caption(*board, "Label19"), std::to_string(after));
            EXPECT_EQ(Enabled(*board, "ButtonL"), after > 0);
            EXPECT_TRUE(Enabled(*board, "ButtonR"));
        } else {
            // Reopened and confirmed at once, the panel gives nothing more.
            board->Click("Button6");
            board->Click("Button8");
            EXPECT_EQ(d.Negotiation.Transfers[0][0][5], given);
        }
    }
}

TEST_F(BoardTest, TheKnobDragsToAnEndAndBack)
{
    auto board = Open();
    auto& d = board->Dialog();
    board->Click("Flag3");
    ui::Image& knob = board->Find<ui::Image>("Scroller2");
    const HWND form = board->Handle();
    const auto mouse = [&](UINT message, int x, WPARAM keys = MK_LBUTTON) {
        uitest::SendMouse(form, message, x, knob.Top() + 5, keys);
    };
    const int start = knob.Left();
    mouse(WM_LBUTTONDOWN, start + 5);
    mouse(WM_MOUSEMOVE, start + 5 + 400);
    EXPECT_EQ(knob.Left(), 646);
    EXPECT_EQ(Caption(*board, "Label17"), "100%");
    EXPECT_EQ(d.Negotiation.Attitude[0][2], 100);
    // At an end the knob no longer follows, until a new press moves it inward.
    mouse(WM_MOUSEMOVE, start);
    EXPECT_EQ(knob.Left(), 646);
    mouse(WM_LBUTTONUP, start, 0);
    mouse(WM_LBUTTONDOWN, 650);
    EXPECT_EQ(knob.Left(), 644);
    EXPECT_EQ(d.Negotiation.Attitude[0][2], 100);
    // The press was taken 4 pixels into the knob before it stepped inward.
    mouse(WM_MOUSEMOVE, 650 - 86);
    EXPECT_EQ(knob.Left(), 650 - 86 - 4);
    EXPECT_EQ(d.Negotiation.Attitude[0][2], 50);
    EXPECT_EQ(Caption(*board, "Label17"), "50%");
    mouse(WM_LBUTTONUP, 650 - 86, 0);

    // A drag whose capture is lost ends there: the knob no longer follows a mouse that holds nothing.
    const int left = knob.Left();
    const int32_t value = d.Negotiation.Attitude[0][2];
    mouse(WM_LBUTTONDOWN, left + 5);
    SetCapture(uitest::HostWindow::Shared().Handle());
    ReleaseCapture();
    mouse(WM_MOUSEMOVE, left + 60, 0);
    EXPECT_EQ(knob.Left(), left);
    EXPECT_EQ(d.Negotiation.Attitude[0][2], value);
    EXPECT_EQ(d.Dragging, 0);
}

// A user who is no player acts as no one: no mark, no bars, no conversation, and OK gives the tables back as read.
TEST_F(BoardTest, AnOwnPlayerOutsideTheBoardActsAsNoOne)
{
    for (const int32_t own : {8, -1}) {
        SCOPED_TRACE(own);
        HostRecord record;
        record.record.OwnPlayer = own;
        record.record.PendingTopics[2][0] = 12;
        record.record.Answers[2][0] = 20;
        const NegotiationRecord before = record.record;
        auto board = std::make_unique<Board>(skin, record);
        for (const char* flag : {"Flag1", "Flag3", "Flag8"}) {
            board->Click(flag);
            EXPECT_FALSE(Enabled(*board, "Button6"));
            EXPECT_FALSE(board->Find<ui::Image>("Scroller2").Visible());
            EXPECT_EQ(board->Find<ui::Image>("MetkaChk").Left(), -1000);
        }
        EXPECT_EQ(Caption(*board, "Label10"), "17");
        board->Click("Button2");
        EXPECT_EQ(board->Finish(), 1);
        EXPECT_EQ(std::memcmp(record.record.Attitude, before.Attitude, sizeof before.Attitude), 0);
        EXPECT_EQ(std::memcmp(record.record.Topics, before.Topics, sizeof before.Topics), 0);
        EXPECT_EQ(std::memcmp(record.record.Answers, before.Answers, sizeof before.Answers), 0);
    }
}

TEST_F(BoardTest, TopicsAndAnswersOutsideTheTableGiveEmptyPhrases)
{
    host.record.PendingTopics[5][0] = 12;
    host.record.Topics[0][5] = 3;
    host.record.Answers[5][0] = 20;
    const NegotiationRecord before = host.record;
    auto board = Open();
    board->Click("Flag6");
    EXPECT_EQ(Caption(*board, "Label1"), "> NAME5 replies: \"\"\n> NAME5: \"\"");
    board->Click("Button4");
    for (int k = 1; k <= 9; ++k)
        EXPECT_FALSE(board->Find<ui::Label>(("String" + std::to_string(k)).c_str()).Visible()) << k;
    board->Click("Button2");
    EXPECT_EQ(board->Finish(), 1);
    EXPECT_EQ(std::memcmp(host.record.PendingTopics, before.PendingTopics, sizeof before.PendingTopics), 0);
    EXPECT_EQ(std::memcmp(host.record.Answers, before.Answers, sizeof before.Answers), 0);
}

}

namespace {

using namespace negotiationtest;

// The flags' cells, the marks under them, and the action buttons' cells, as the form paints them.
TEST_F(BoardTest, FlagsMarksAndButtonsShowTheirCells)
{
    host.record.PlayerActive[4] = 0;
    host.record.PlayerActive[6] = 0;
    auto board = Open();
    for (const char* flag : {"Flag1", "Flag5", "Flag8"}) {
        // Corners too: a cell taken from the wrong rectangle brings the strip's outline in.
        EXPECT_EQ(board->PixelOf(flag, 0, 0), FlagNormal) << flag;
        EXPECT_EQ(board->PixelOf(flag, 41, 49), FlagNormal) << flag;
    }
    EXPECT_EQ(board->PixelOf("Metka1", 13, 13), Crown);
    EXPECT_EQ(board->PixelOf("Metka5", 13, 13), Absent);
    EXPECT_EQ(board->PixelOf("Metka7", 13, 13), Absent);
    // The fill colour of a mark is its transparent colour: the backdrop shows around the picture.
    EXPECT_EQ(board->PixelOf("Metka1", 0, 0), Backdrop);
    EXPECT_EQ(board->PixelOf("Metka2", 13, 13), Backdrop);
    for (const char* button : {"Button3", "Button4", "Button5", "Button6"})
        EXPECT_EQ(board->PixelOf(button), Disabled) << button;
    EXPECT_EQ(board->PixelOf("Button1"), NormalOf("Btn2.bmp"));
    EXPECT_EQ(board->PixelOf("Button2"), NormalOf("Btn1.bmp"));

    board->MoveOver("Flag3");
    EXPECT_EQ(board->PixelOf("Flag3", 41, 49), FlagHover);
    board->MoveOver("Flag4");
    EXPECT_EQ(board->PixelOf("Flag3"), FlagNormal);
    EXPECT_EQ(board->PixelOf("Flag4"), FlagHover);
    board->Press("Flag4", true);
    EXPECT_EQ(board->PixelOf("Flag4", 0, 0), FlagPressed);
    EXPECT_EQ(board->PixelOf("Button3"), NormalOf("Btn6.bmp"));
    EXPECT_EQ(board->PixelOf("Button4"), Disabled);
    EXPECT_EQ(board->PixelOf("Button5"), Disabled);
    EXPECT_EQ(board->PixelOf("Button6"), NormalOf("Btn8.bmp"));
    board->Release("Flag4", true);
    EXPECT_EQ(board->PixelOf("Flag4"), FlagHover);
    board->MoveOver("Label2");
    EXPECT_EQ(board->PixelOf("Flag4"), FlagNormal);

    // An absent player's flag shows no pressed cell; its release shows the hover cell.
    board->Press("Flag5");
    EXPECT_NE(board->PixelOf("Flag5"), FlagPressed);
    board->Release("Flag5");
    EXPECT_EQ(board->PixelOf("Flag5"), FlagHover);
}

// An absent user gets the absent mark over his own; a user who is no player gets no mark.
TEST_F(BoardTest, TheUsersMarkFollowsWhoHeIs)
{
    const struct {
        int32_t own;
        bool ownActive;
        COLORREF mark1;
        COLORREF mark4;
    } cases[] = {{3, false, Backdrop, Absent}, {3, true, Backdrop, Crown}, {8, true, Backdrop, Backdrop},
                 {-1, true, Backdrop, Backdrop}};
    for (const auto& c : cases) {
        HostRecord record;
        record.record.OwnPlayer = c.own;
        record.record.PlayerActive[3] = c.ownActive;
        Board board(skin, record);
        EXPECT_EQ(board.PixelOf("Metka1", 13, 13), c.mark1) << c.own;
        EXPECT_EQ(board.PixelOf("Metka4", 13, 13), c.mark4) << c.own;
    }
}

}

namespace {

using namespace negotiationtest;

// A group's unset height and the style of the group without a style key stay as the plain group
// made them; the title, read before the plain group, keeps the stored height.
TEST_F(BoardTest, FontGroupsLeaveWhatTheyDoNotSetToThePlainGroup)
{
    skin.Write("VudoVez1.Ini", "[Common]\r\nWriteVersion=0\r\nDisabled_SPI_SETBEEP=0\r\n"
                               "[Dialogue04]\r\nCaption_FontSize=0\r\nFontSize=12\r\nFontStyle=Italic\r\n"
                               "Text2_FontSize=0\r\nText3_FontStyle=Bold\r\nText1_FontSize=8\r\n");
    auto board = Open();
    const auto font = [&](const char* name) { return board->Find<ui::Control>(name).Font(); };
    EXPECT_EQ(font("Label4").Height(), -11);
    EXPECT_EQ(font("Label4").Style(), ui::FontStyle::Bold);
    for (const char* name : {"Hint", "Hint2", "Label10", "Label16", "Label26"})
        EXPECT_EQ(font(name).Height(), -13) << name;
    EXPECT_EQ(font("Label10").Style(), ui::FontStyle::None);
    // The phrase lines' group has a size (10 by default) but no style of its own.
    EXPECT_EQ(font("String9").Height(), -11);
    EXPECT_EQ(font("String9").Style(), ui::FontStyle::Italic);
    EXPECT_EQ(font("Label19").Height(), -9);
    EXPECT_EQ(font("Label19").Style(), ui::FontStyle::Bold);
}

}

namespace {

using namespace negotiationtest;

// Each control names its own text line in its own hint line.
TEST_F(BoardTest, HoverHintsNameTheirLines)
{
    auto board = Open();
    board->Click("Flag6");
    const struct {
        const char* control;
        const char* label;
        const char* text;
    } board_cases[] = {
        {"Button1", "Hint", "line 11"}, {"Button2", "Hint", "line 10"}, {"Button3", "Hint", "line 31"},
        {"Button6", "Hint", "line 34"}, {"Flag1", "Hint", "name0"},     {"Flag8", "Hint", "name7"},
        {"Label10", "Hint", "res0"},    {"Label16", "Hint", "res6"},    {"Scroller1", "Hint", "line 29"},
        {"Scroller2", "Hint", "line 27"}, {"Label1", "Hint", "line 0"},
    };
    for (const auto& c : board_cases) {
        board->Find<ui::Label>(c.label).SetCaption("");
        board->MoveOver(c.control);
        EXPECT_EQ(Caption(*board, c.label), c.text) << c.control;
    }
    // Disabled amount buttons let the mouse through to the panel: a resource chosen and one step up
    // switch both on.
    board->Click("Button6");
    board->Click("Res1");
    board->Click("ButtonR");
    const struct {
        const char* control;
        const char* text;
    } panel_cases[] = {
        {"Button7", "line 11"}, {"Button8", "line 10"}, {"ButtonR", "line 19"}, {"ButtonL", "line 20"},
        {"Res1", "res0"},       {"Res7", "res6"},       {"Image1", "line 0"},
    };
    for (const auto& c : panel_cases) {
        board->Find<ui::Label>("Hint2").SetCaption("");
        board->MoveOver(c.control);
        EXPECT_EQ(Caption(*board, "Hint2"), c.text) << c.control;
    }
}

// The list button released last keeps its pressed look; a press on the other pops it up, but never
// switches on one that is off.
TEST_F(BoardTest, ListButtonsShowWhichListIsUp)
{
    host.record.PendingTopics[5][0] = 2;
    auto board = Open();
    board->Click("Flag6");
    board->Click("Button3");
    EXPECT_EQ(board->PixelOf("Button3"), Pressed);
    EXPECT_EQ(Caption(*board, "Label3"), "line 31, line 34");
    board->Click("Button4");
    EXPECT_EQ(board->PixelOf("Button3"), NormalOf("Btn6.bmp"));
    EXPECT_EQ(board->PixelOf("Button4"), Pressed);
    EXPECT_EQ(Caption(*board, "Label3"), "line 30, line 34");

    board->Click("Flag2");
    board->Click("Button3");
    EXPECT_EQ(board->PixelOf("Button4"), Disabled);
    EXPECT_FALSE(Enabled(*board, "Button4"));
}

}
