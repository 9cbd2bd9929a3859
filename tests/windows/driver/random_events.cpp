/*
 * Drives the window with weighted random clicks and keys and checks it after each one. The look
 * before an event decides what is expected, the event is sent, and the settled look is judged
 * against both that expectation and the rules that hold at all times. That look then becomes the
 * starting point of the next step. Events are picked from a seeded generator, so the same seed
 * picks the same sequence.
 */
#include "random_events.h"

#include "input.h"
#include "settle.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>

namespace {

using namespace std::chrono_literals;

// The values index EventNames and EventWeights, and a random pick is cast straight to this type,
// so a new event needs an entry at the same place in all three. The weights add up to 100, so each
// one is a percentage.
enum class Event { ClickButton, Enter, Space, Tab, ShiftTab, Left, Right, Up, Down, ClickZelvor3, ClickZelvor4 };
constexpr std::array<const char *, 11> EventNames = {"click GO !", "Enter", "Space",   "Tab",
                                                     "Shift+Tab",  "Left",  "Right",   "Up",
                                                     "Down",       "click Zelvor3", "click Zelvor4"};
// How often each event comes, in the order above.
constexpr std::array<int, 11> EventWeights = {12, 12, 12, 10, 4, 6, 6, 6, 6, 13, 13};

// Indexed by game, as checkedOption is: 0 is red, 1 is green.
constexpr Pixel GameColours[2] = {{255, 0, 0}, {19, 229, 19}};

// What an event must do to the window, given the focus before it.
enum class Outcome { Draw, Choice, Unchanged, UnchangedOrChoice };

// What expectationOf predicts and fulfils tests. Fields left at their defaults demand nothing.
struct Expectation
{
    Outcome outcome;
    int game = -1;             // for Choice: the game chosen
    bool focusMoves = false;   // for Unchanged: the focus goes to another control
    HWND focusTo = nullptr;    // where it must go, when that is known
};

int usedPositions(int game)
{
    return game == 1 ? 4 : 3;
}

// False when no single option is checked, since the number of positions then is unknown. A mixture
// of blanks and digits fails both this and showsDigits, which is how brokenInvariant notices a
// half-finished change.
bool showsBlanks(const Shown &shown)
{
    const int game = shown.checkedOption;
    if (game < 0)
        return false;
    for (int position = 0; position < usedPositions(game); ++position)
        if (shown.balls[static_cast<size_t>(position)] != Shown::Blank)
            return false;
    return true;
}

bool showsDigits(const Shown &shown)
{
    const int game = shown.checkedOption;
    if (game < 0)
        return false;
    for (int position = 0; position < usedPositions(game); ++position) {
        const int ball = shown.balls[static_cast<size_t>(position)];
        if (ball < 0 || ball > 9)
            return false;
    }
    return true;
}

// What holds between any two events, whatever came before.
std::string brokenInvariant(const ZelvorWindow &window, const Shown &shown)
{
    // This test must stay first: the game indexes GameColours below, and a negative one would read
    // outside it. The function returns the first broken rule, or an empty text when all hold.
    const int game = shown.checkedOption;
    if (game < 0)
        return "not exactly one game option is checked";
    if (shown.banner != game)
        return "the banner is not that of the checked game";
    // An empty face, meaning no single colour, differs from either colour and so fails here.
    if (shown.buttonFace != GameColours[game])
        return "the draw button is not in the checked game's colour";
    // Only the three-ball game needs this; in the other, position 4 is covered by the blanks and
    // digits test.
    if (game == 0 && shown.balls[3] != Shown::Background)
        return "position 4 shows something in Zelvor3";
    if (!showsBlanks(shown) && !showsDigits(shown))
        return "the positions of the game do not all show one blank ball each or one digit ball each";
    if (shown.focus != window.button && shown.focus != window.options[0] && shown.focus != window.options[1])
        return "the focus is neither on the draw button nor on a game option";
    return {};
}

Expectation expectationOf(Event event, const ZelvorWindow &window, const Shown &before)
{
    // -1 means the focus is not on an option, which in a valid window puts it on the draw button.
    const int focusedOption = before.focus == window.options[0] ? 0 : before.focus == window.options[1] ? 1 : -1;
    switch (event) {
    // A draw is expected from Enter even when the focus is on an option, unlike Space.
    case Event::ClickButton:
    case Event::Enter:
        return {Outcome::Draw};
    case Event::Space:
        // Space acts on the focused control: the button draws, an option is chosen.
        return focusedOption < 0 ? Expectation{Outcome::Draw} : Expectation{Outcome::Choice, focusedOption};
    case Event::Tab:
    case Event::ShiftTab:
        return {Outcome::Unchanged, -1, true};
    // There are two options, so each arrow leads to the other one: with the focus on option 0, the
    // expected game and the new focus are 1 - 0 = 1.
    case Event::Left:
    case Event::Right:
    case Event::Up:
    case Event::Down:
        // Within the option group the arrows move to the other option and choose it.
        if (focusedOption >= 0)
            return {Outcome::Choice, 1 - focusedOption, false, window.options[static_cast<size_t>(1 - focusedOption)]};
        // With the focus on the button, an arrow may do nothing or move into the options and
        // choose one; both are accepted.
        return {Outcome::UnchangedOrChoice};
    case Event::ClickZelvor3:
        return {Outcome::Choice, 0};
    case Event::ClickZelvor4:
        return {Outcome::Choice, 1};
    }
    return {Outcome::Unchanged};
}

// Whether the window after the event shows what the event must do; a click
// of the option already chosen may run its handler again or do nothing.
bool fulfils(const Expectation &expected, const Shown &before, const Shown &after)
{
    const bool unchanged = after.sameLook(before);
    switch (expected.outcome) {
    case Outcome::Draw:
        // The digits are not compared with those before, because a draw may repeat them.
        return after.checkedOption == before.checkedOption && showsDigits(after);
    case Outcome::Choice:
        if (expected.focusTo && after.focus != expected.focusTo)
            return false;
        // Changing the game must clear the balls. If game 0 shows digits and is chosen again, both
        // blanks and the same digits pass; if game 1 was checked before, only blanks do.
        return after.checkedOption == expected.game
               && (showsBlanks(after) || (before.checkedOption == expected.game && unchanged));
    case Outcome::Unchanged:
        // Used for Tab and Shift+Tab, where the look must stay as it was while the focus moves.
        return unchanged && (!expected.focusMoves || after.focus != before.focus);
    case Outcome::UnchangedOrChoice:
        // Which game is checked is left open here; brokenInvariant still requires the banner and
        // colour to match it.
        return unchanged || showsBlanks(after);
    }
    return false;
}

void send(Event event, const ZelvorWindow &window)
{
    // The clicks return from this switch, as mouse input goes to the window under the pointer.
    // Only keys go on to the foreground test below, since they reach whichever window is in front.
    switch (event) {
    case Event::ClickButton:
        clickAt(window.centreOf(window.button));
        return;
    case Event::ClickZelvor3:
    case Event::ClickZelvor4: {
        // On the option's circle and caption, clear of its right end.
        const RECT option = window.rectOf(window.options[event == Event::ClickZelvor3 ? 0 : 1]);
        clickAt({option.left + 20, (option.top + option.bottom) / 2});
        return;
    }
    default:
        break;
    }
    if (GetForegroundWindow() != window.main)
        SetForegroundWindow(window.main);
    switch (event) {
    case Event::Enter: pressKey(VK_RETURN); break;
    case Event::Space: pressKey(VK_SPACE); break;
    case Event::Tab: pressKey(VK_TAB); break;
    case Event::ShiftTab: pressKey(VK_TAB, true); break;
    case Event::Left: pressKey(VK_LEFT); break;
    case Event::Right: pressKey(VK_RIGHT); break;
    case Event::Up: pressKey(VK_UP); break;
    case Event::Down: pressKey(VK_DOWN); break;
    default: break;
    }
}

} // namespace

void runRandomEvents(Checks &checks, const ZelvorWindow &window, int count, std::uint32_t seed)
{
    std::mt19937 random(seed);
    std::discrete_distribution<int> pick(EventWeights.begin(), EventWeights.end());
    int draws = 0, choices = 0, failures = 0;
    const char *previous = "start";

    const auto start = std::chrono::steady_clock::now();
    // Accepts any look, since the first expectation only needs a known starting point.
    Shown before = settle(window, [](const Shown &) { return true; });
    // Five failures end the run, so a program that fails at every step does not use up the wait of
    // all the remaining ones.
    for (int step = 0; step < count && failures < 5; ++step) {
        const Event event = static_cast<Event>(pick(random));
        // Worked out before the event is sent, as it depends on the focus and game at that moment.
        const Expectation expected = expectationOf(event, window, before);
        send(event, window);

        // An event whose outcome may look like the state before it gets time
        // to show anything else it might do.
        const bool mayLookUnchanged = fulfils(expected, before, before);
        // A half-painted window may already show part of the outcome: wait
        // for all of it.
        const Shown after = settle(
                window,
                [&](const Shown &shown) {
                    // The same condition tested on the look before the event tells whether no
                    // change at all would pass. It would for a draw when digits already show, so
                    // that step gets 60 ms; it would not for Tab, which must move the focus, so
                    // that step gets 0 ms.
                    return fulfils(expected, before, shown) && brokenInvariant(window, shown).empty();
                },
                3000ms, mayLookUnchanged ? 60ms : 0ms);

        // Both tests are repeated on the final look, which may still be wrong when the time runs
        // out. If both fail, the message names the broken rule.
        const std::string broken = brokenInvariant(window, after);
        const bool done = fulfils(expected, before, after);
        if (!broken.empty() || !done) {
            ++failures;
            checks.expect(false, "seed " + std::to_string(seed) + ", step " + std::to_string(step) + ", "
                                         + EventNames[static_cast<size_t>(event)] + " after " + previous + ": "
                                         + (broken.empty() ? "not what the event must do" : broken)
                                         + "\n      before: " + before.describe()
                                         + "\n      after:  " + after.describe());
        }
        // A draw that repeats the digits already shown cannot be told from no change and is not
        // counted, so this may be lower than the number of draws made.
        draws += showsDigits(after) && !after.sameLook(before);
        // Counts the events that had to choose a game, including those where it was already
        // chosen.
        choices += expected.outcome == Outcome::Choice;
        // Taken over even after a failure, so the next event is judged from what the window really
        // shows and one wrong step does not fail those after it.
        before = after;
        previous = EventNames[static_cast<size_t>(event)];
    }
    checks.expect(failures == 0, "seed " + std::to_string(seed) + ": " + std::to_string(count)
                                         + " random events, the window as it must be after each ("
                                         + std::to_string(draws) + " draws seen, " + std::to_string(choices)
                                         + " game choices, "
                                         + std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                                  std::chrono::steady_clock::now() - start)
                                                                  .count()
                                                          / count)
                                         + " ms an event)");
}
