/*
 * Gives walk scripts their global functions: gestures, waits, queries of the screen, server
 * seeding, expected failures and small panels. Each global wraps a body that reads its arguments,
 * usually prints what it is about to do, and then acts through the driver, the injected input or
 * the target lookup. Bad arguments and unmet needs are thrown as WalkFailure. Gestures step the
 * driver themselves, so the game has already run on when they return. Install registers all the
 * functions first and then runs a short script that gathers the panel builders into the table
 * `ui`.
 */
#include "tools/drive/walk_api.h"

#include "engine/assets/content_error.h"
#include "engine/assets/scene_template.h"
#include "engine/assets/template_instantiator.h"
#include "engine/assets/xml_element.h"
#include "engine/input/input.h"
#include "engine/input/keys.h"
#include "engine/reflect/convert.h"
#include "engine/reflect/function_value.h"
#include "engine/reflect/type_info.h"
#include "engine/scene/game_object.h"
#include "engine/script/script_state.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/realtime/realtime_mgr.h"
#include "game/ui/widgets/layout/grid_layout_container.h"
#include "tools/drive/walk_button.h"
#include "tools/drive/walk_driver.h"
#include "tools/drive/walk_function.h"
#include "tools/drive/walk_list_source.h"
#include "tools/drive/walk_targets.h"

#include <fmt/format.h>

#include <cstdio>
#include <functional>
#include <regex>

namespace walks {

namespace {

using engine::Value;
using Args = std::span<const Value>;

using ApiFunction = WalkFunction;

void Say(const std::string& line) {
    // Flushed line by line, so the last step is already out if the program ends abruptly or its
    // output goes to a pipe.
    std::printf("  %s\n", line.c_str());
    std::fflush(stdout);
}

const Value& Arg(Args args, std::size_t index) {
    // Static because a reference is returned: a missing argument reads as this shared none value
    // and needs no check of the count by the caller.
    static const Value kNone;
    return index < args.size() ? args[index] : kNone;
}

std::string TextArg(Args args, std::size_t index, const char* what) {
    const Value& value = Arg(args, index);
    // Nothing is converted here: a number given where a text belongs fails, and so does a missing
    // argument.
    if (value.Type() != engine::ValueType::String)
        throw WalkFailure(fmt::format("{} must be a text", what));
    return value.ToString();
}

double NumberArg(Args args, std::size_t index, double fallback) {
    const Value& value = Arg(args, index);
    // A none in the middle counts as left out, so a script can skip one optional number and still
    // give the next.
    return value.IsNone() ? fallback : value.ToDouble();
}

std::shared_ptr<const engine::FunctionValue> Function(Args args, std::size_t index, const char* what) {
    // The returned pointer shares ownership, so the function stays alive while a body calls it,
    // even if the script drops its own reference.
    auto function = Arg(args, index).AsObject<engine::FunctionValue>();
    if (!function)
        throw WalkFailure(fmt::format("{} must be a function", what));
    return function;
}

bool Truthy(const Value& value) {
    // The script language's own rule: none and false fail, and everything else holds, the number 0
    // and the empty text included.
    return !value.IsNone() && !(value.Type() == engine::ValueType::Bool && !value.ToBool());
}

/// A point on screen: a path or text (the centre of its rectangle) or a table {x =, y =}.
engine::Vector2 Point(const Value& value) {
    // The path is looked up at the moment of the call, so the point is where the object stands now
    // and does not follow it later.
    if (value.Type() == engine::ValueType::String)
        return WalkTargets::ScreenCentre(*WalkTargets::Get(value.ToString()).object);
    return engine::FromValue<engine::Vector2>(value);
}

std::string Named(const Value& value) {
    if (value.Type() == engine::ValueType::String)
        return "\"" + value.ToString() + "\"";
    const engine::Vector2 point = Point(value);
    // Rounded for the printed line alone: {x = 10.4, y = 20.6} reads (10, 21), while the gesture
    // itself uses the exact point.
    return fmt::format("({:.0f}, {:.0f})", point.x, point.y);
}

/// Presses a finger at `from`, moves it to `to` over `seconds` of game time and lifts it.
void Stroke(WalkDriver& driver, engine::Vector2 from, engine::Vector2 to, double seconds) {
    engine::Input& input = engine::Input::Main();
    // The pointer is brought to the spot before it is pressed, and the press gets a step of its
    // own, so the game sees it before any movement.
    input.InjectPointerMove(from);
    input.InjectPointerDown(from);
    driver.Step();
    // The fraction is dropped: with a step of 0.02 s, 0.25 s gives 12 moves. At least one move is
    // made, so a tap of 0 s takes three steps in all: press, one move on the spot, release.
    const int frames = std::max(1, static_cast<int>(seconds / WalkDriver::kStep));
    for (int i = 1; i <= frames; ++i) {
        // Counting from 1 makes t end at exactly 1, so the last move lands on `to`; four frames
        // give 0.25, 0.5, 0.75 and 1.
        const float t = static_cast<float>(i) / frames;
        input.InjectPointerMove(from + (to - from) * t);
        driver.Step();
    }
    input.InjectPointerUp(to);
    // The release needs this step too, so that the game has handled it before the script goes on
    // to look at the result.
    driver.Step();
}

engine::RectTransform& Parent(const Value& value) {
    if (value.Type() == engine::ValueType::String)
        return engine::RectTransform::Of(*WalkTargets::Get(value.ToString()).object);
    // Anything that is not a text must convert to a rectangle; a null one is refused here, so
    // callers can use the reference without a check.
    auto* rect = engine::FromValue<engine::RectTransform*>(value);
    if (rect == nullptr)
        throw WalkFailure("the parent must be a path or a rectangle");
    return *rect;
}

/// Lays a new rectangle out from {x =, y =, w =, h =} (pixels of the parent, from its centre).
engine::RectTransform& Rectangle(const Value& parent, const std::string& name, const Value& layout) {
    engine::RectTransform& rect = engine::RectTransform::Create(name, &Parent(parent));
    const auto dict = layout.AsDict();
    auto read = [&](const char* key, float fallback) {
        // Both a layout that is no table and a key that is missing lead to the fallback: {w = 200}
        // gives 200 x 100 pixels at the parent's centre.
        const Value* found = dict ? dict->Find(key) : nullptr;
        return found ? found->ToSingle() : fallback;
    };
    rect.SetSizeDelta({read("w", 100.0f), read("h", 100.0f)});
    rect.SetAnchoredPosition({read("x", 0.0f), read("y", 0.0f)});
    return rect;
}

engine::Color ColourOf(const Value& layout, engine::Color fallback) {
    const auto dict = layout.AsDict();
    const Value* found = dict ? dict->Find("color") : nullptr;
    if (found == nullptr)
        return fallback;
    const auto parts = found->AsList();
    auto part = [&](std::size_t i, float value) {
        // Once a colour is given, its missing parts are 1 and do not come from the fallback: {0.2,
        // 0.4} becomes (0.2, 0.4, 1, 1).
        return parts && i < parts->Count() ? (*parts)[i].ToSingle() : value;
    };
    return {part(0, 1.0f), part(1, 1.0f), part(2, 1.0f), part(3, 1.0f)};
}

engine::Text& Label(engine::RectTransform& rect, const std::string& text) {
    engine::Text& label = rect.GetGameObject().AddComponent<engine::Text>();
    label.SetText(text);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    // A dark default; _ui_label reads it back as its fallback when the layout names no colour.
    label.SetColor({0.1f, 0.1f, 0.12f, 1.0f});
    return label;
}

using Setter = std::function<void(const char*, ApiFunction::Body)>;

/// Touches and keys, through the device input.
void AddGestures(const Setter& set, WalkDriver* d) {
    set("tap", [d](Args args) {
        const std::string name = TextArg(args, 0, "tap's target");
        const WalkTarget target = WalkTargets::Get(name);
        const engine::Vector2 point = WalkTargets::ScreenCentre(*target.object);
        // The check comes before the stroke, so if it throws, no finger has been pressed and none
        // is left down for the next gesture.
        WalkTargets::CheckHit(target, point, name);
        Say(fmt::format("tap \"{}\" at ({:.0f}, {:.0f})", name, point.x, point.y));
        Stroke(*d, point, point, 0.0);
        return Value();
    });
    set("hold", [d](Args args) {
        const std::string name = TextArg(args, 0, "hold's target");
        const double seconds = NumberArg(args, 1, 1.0);
        const WalkTarget target = WalkTargets::Get(name);
        const engine::Vector2 point = WalkTargets::ScreenCentre(*target.object);
        WalkTargets::CheckHit(target, point, name);
        Say(fmt::format("hold \"{}\" for {:g} s", name, seconds));
        // A stroke from a point to itself: the finger stays down on the spot for the given time, 1
        // s when none is given.
        Stroke(*d, point, point, seconds);
        return Value();
    });
    set("swipe", [d](Args args) {
        // Both ends are settled before the finger goes down. Unlike a tap, no hit check is made,
        // so a swipe may start anywhere, on empty screen too.
        const engine::Vector2 from = Point(Arg(args, 0));
        const engine::Vector2 to = Point(Arg(args, 1));
        const double seconds = NumberArg(args, 2, 0.25);
        Say(fmt::format("swipe from ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}) in {:g} s", from.x, from.y, to.x, to.y,
                        seconds));
        Stroke(*d, from, to, seconds);
        return Value();
    });
    set("drag", [d](Args args) {
        const std::string name = TextArg(args, 0, "drag's object");
        const WalkTarget target = WalkTargets::Get(name);
        const engine::Vector2 from = WalkTargets::ScreenCentre(*target.object);
        WalkTargets::CheckHit(target, from, name);
        // The goal is taken before the object starts to move; if the goal is itself an object that
        // the drag shifts, the finger still goes to its old place.
        const engine::Vector2 to = Point(Arg(args, 1));
        const double seconds = NumberArg(args, 2, 0.5);
        Say(fmt::format("drag \"{}\" to {} in {:g} s", name, Named(Arg(args, 1)), seconds));
        Stroke(*d, from, to, seconds);
        return Value();
    });
    set("type", [d](Args args) {
        const std::string text = TextArg(args, 0, "the typed text");
        Say(fmt::format("type \"{}\"", text));
        // The whole text goes in as one injection and is followed by a single step, however long
        // it is.
        engine::Input::Main().InjectText(text);
        d->Step();
        return Value();
    });
    auto key = [d](const std::string& name) {
        // The name is checked before anything is injected, so a misspelt key fails the walk and
        // does not pass as a press without effect.
        if (engine::KeyFromName(name) == 0)
            throw WalkFailure(fmt::format("there is no key named \"{}\"", name));
        engine::Input::Main().InjectKeyDown(name);
        // Down and up fall in separate steps, so the game sees the key held for one of them; both
        // within one step could go unnoticed.
        d->Step();
        engine::Input::Main().InjectKeyUp(name);
        d->Step();
    };
    set("key", [key](Args args) {
        const std::string name = TextArg(args, 0, "the key's name");
        Say(fmt::format("key {}", name));
        key(name);
        return Value();
    });
    // Keys held across waits: steering, boosting and firing together, as a player does.
    auto held = [d](Args args, bool down) {
        const std::string name = TextArg(args, 0, "the key's name");
        if (engine::KeyFromName(name) == 0)
            throw WalkFailure(fmt::format("there is no key named \"{}\"", name));
        Say(fmt::format("key {} {}", name, down ? "down" : "up"));
        if (down)
            engine::Input::Main().InjectKeyDown(name);
        else
            engine::Input::Main().InjectKeyUp(name);
        // One step passes for each change, and the key then stays as it is. A key put down here
        // needs its own key_up, or it is still held in the steps that follow.
        d->Step();
        return Value();
    };
    set("key_down", [held](Args args) { return held(args, true); });
    set("key_up", [held](Args args) { return held(args, false); });
    set("back", [key](Args) {
        Say("back");
        key("Escape");
        return Value();
    });
}

/// Game time, conditions and pictures.
void AddWaits(const Setter& set, WalkDriver* d) {
    set("wait", [d](Args args) {
        const double seconds = NumberArg(args, 0, 0.0);
        Say(fmt::format("wait {:g} s", seconds));
        // This is game time; without a number the wait is 0 s.
        d->Wait(seconds);
        return Value();
    });
    set("wait_until", [d](Args args) {
        const auto condition = Function(args, 0, "wait_until's condition");
        const double timeout = NumberArg(args, 1, 10.0);
        const std::string what = Arg(args, 2).IsNone() ? "the condition" : Arg(args, 2).ToString();
        const double started = d->GameTime();
        // The condition is called without arguments, and none or false keeps the wait going. A
        // condition that returns 0 counts as met.
        d->WaitUntil([&] { return Truthy(condition->Call({})); }, timeout, what);
        // A difference of game times: from 12.0 to 14.5 it reads 2.50 s, however long the machine
        // took.
        Say(fmt::format("waited {:.2f} s until {}", d->GameTime() - started, what));
        return Value();
    });
    set("shot", [d](Args args) {
        const std::string path = d->Shot(TextArg(args, 0, "the shot's name"));
        Say("shot " + path);
        return Value(path);
    });
    set("window_size", [d](Args args) {
        // Sizes are cut to whole pixels, and either may be left out: with the height alone
        // missing, 1920 gives 1920 x 720.
        const int width = static_cast<int>(NumberArg(args, 0, 1280));
        const int height = static_cast<int>(NumberArg(args, 1, 720));
        Say(fmt::format("window {} x {}", width, height));
        d->SetWindowSize(width, height);
        return Value();
    });
}

void NeedServer(const WalkDriver* d, std::string_view what) {
    // Server functions ask this before they read arguments or print, so without a server the walk
    // stops with the function's name and nothing is half done.
    if (!d->ServerRunning())
        throw WalkFailure(fmt::format("{} needs the local server", what));
}

/// What is on screen.
void AddQueries(const Setter& set, WalkDriver* d) {
    set("find", [](Args args) {
        const WalkTarget target = WalkTargets::Find(TextArg(args, 0, "the path"));
        // A path that leads nowhere gives none and no failure, so a script can branch on the
        // result.
        return target.object ? Value(engine::BorrowObject(target.object)) : Value();
    });
    set("component", [](Args args) {
        const std::string name = TextArg(args, 0, "the path");
        const std::string typeName = TextArg(args, 1, "the component's class");
        // The class is looked up before the object, so a misspelt name fails the walk and is not
        // mistaken for a component that is absent.
        const engine::TypeInfo* wanted = engine::Reflection::Find(typeName);
        if (wanted == nullptr)
            throw WalkFailure(fmt::format("no class is called \"{}\"", typeName));
        const WalkTarget target = WalkTargets::Get(name);
        for (engine::Component* component : target.object->GetComponents<engine::Component>()) {
            // typeid of the dereferenced component gives its real class, and IsA also accepts
            // classes derived from the wanted one. Components of unregistered classes are passed
            // over, the first match wins, and none is returned when nothing matches.
            const engine::TypeInfo* type = engine::Reflection::Find(std::type_index(typeid(*component)));
            if (type != nullptr && type->IsA(*wanted))
                return Value(engine::BorrowObject(component));
        }
        return Value();
    });
    // Every control a tap would reach now, as { path, x, y }: a walk that plays at random picks
    // from these, and a screen with none has no way on.
    set("controls", [](Args) {
        // A new list on each call: the entries are copies taken now and do not follow the controls
        // as these move or vanish.
        auto list = std::make_shared<engine::ValueList>();
        for (const WalkTargets::Tappable& control : WalkTargets::Tappables()) {
            auto entry = std::make_shared<engine::ValueDict>();
            entry->Set("path", Value(control.path));
            entry->Set("x", Value(static_cast<double>(control.point.x)));
            entry->Set("y", Value(static_cast<double>(control.point.y)));
            list->Add(Value(entry));
        }
        return Value(list);
    });
    // Every control on show, as { path, x, y, interactable, r, g, b, a }: whether it takes a tap
    // now, and the colour of its plate, by which a player tells the page's main action.
    set("shown_controls", [](Args) {
        auto list = std::make_shared<engine::ValueList>();
        // Unlike `controls`, this list also has controls that take no tap at the moment; the
        // script tells them apart by `interactable`.
        for (const WalkTargets::ShownControl& control : WalkTargets::ShownControls()) {
            auto entry = std::make_shared<engine::ValueDict>();
            entry->Set("path", Value(control.path));
            entry->Set("x", Value(static_cast<double>(control.point.x)));
            entry->Set("y", Value(static_cast<double>(control.point.y)));
            entry->Set("interactable", Value(control.interactable));
            entry->Set("r", Value(static_cast<double>(control.color.r)));
            entry->Set("g", Value(static_cast<double>(control.color.g)));
            entry->Set("b", Value(static_cast<double>(control.color.b)));
            entry->Set("a", Value(static_cast<double>(control.color.a)));
            list->Add(Value(entry));
        }
        return Value(list);
    });
    // Every label on screen with its box and what its text needs, in canvas units, and the
    // characters its font cannot draw: what a walk checks a language's texts against.
    set("labels", [](Args) {
        auto list = std::make_shared<engine::ValueList>();
        for (const WalkTargets::Label& label : WalkTargets::Labels()) {
            auto entry = std::make_shared<engine::ValueDict>();
            entry->Set("path", Value(label.path));
            entry->Set("text", Value(label.text));
            entry->Set("width", Value(static_cast<double>(label.width)));
            entry->Set("height", Value(static_cast<double>(label.height)));
            entry->Set("need_width", Value(static_cast<double>(label.needWidth)));
            entry->Set("need_height", Value(static_cast<double>(label.needHeight)));
            entry->Set("widest_word", Value(static_cast<double>(label.widestWord)));
            entry->Set("wraps", Value(label.wraps));
            entry->Set("truncates", Value(label.truncates));
            entry->Set("spill", Value(static_cast<double>(label.spill)));
            entry->Set("missing", Value(label.missing));
            list->Add(Value(entry));
        }
        return Value(list);
    });
    // Every text the last drawn frame shows, as { path, text, left, right, bottom, top, order,
    // over, over_order, over_control } (screen pixels; `over` is what a tap at its centre would
    // reach instead of the text or what it stands on).
    set("texts", [](Args) {
        auto list = std::make_shared<engine::ValueList>();
        for (const WalkTargets::DrawnText& text : WalkTargets::DrawnTexts()) {
            auto entry = std::make_shared<engine::ValueDict>();
            entry->Set("path", Value(text.path));
            entry->Set("text", Value(text.text));
            entry->Set("left", Value(static_cast<double>(text.box.left)));
            entry->Set("right", Value(static_cast<double>(text.box.right)));
            entry->Set("bottom", Value(static_cast<double>(text.box.bottom)));
            entry->Set("top", Value(static_cast<double>(text.box.top)));
            entry->Set("order", Value(text.order));
            entry->Set("over", Value(text.over));
            entry->Set("over_order", Value(text.overOrder));
            entry->Set("over_control", Value(text.overControl));
            list->Add(Value(entry));
        }
        return Value(list);
    });
    // The part of the object's rectangle in screen pixels that the screen and its masks leave
    // drawn, and its place in the drawing order, as { left, right, bottom, top, order }.
    set("drawn", [](Args args) {
        const WalkTarget target = WalkTargets::Get(TextArg(args, 0, "the path"));
        const WalkTargets::ScreenRect box = WalkTargets::ShownRect(*target.object);
        auto entry = std::make_shared<engine::ValueDict>();
        entry->Set("left", Value(static_cast<double>(box.left)));
        entry->Set("right", Value(static_cast<double>(box.right)));
        entry->Set("bottom", Value(static_cast<double>(box.bottom)));
        entry->Set("top", Value(static_cast<double>(box.top)));
        entry->Set("order", Value(WalkTargets::DrawOrder(*target.object)));
        return Value(entry);
    });
    set("exists", [](Args args) { return Value(WalkTargets::Find(TextArg(args, 0, "the path")).object != nullptr); });
    set("visible", [](Args args) {
        const WalkTarget target = WalkTargets::Find(TextArg(args, 0, "the path"));
        // A missing object is simply not visible. For one that is found, the active state alone
        // decides, so an object that is covered or off the screen still counts as visible.
        return Value(target.object != nullptr && target.object->IsActiveInHierarchy());
    });
    set("text_of", [](Args args) {
        const std::string name = TextArg(args, 0, "the path");
        const WalkTarget target = WalkTargets::Get(name);
        // The object's own text comes before its children's, so the path of a button is enough to
        // read the caption below it.
        auto* label = target.object->GetComponent<engine::Text>();
        if (label == nullptr)
            label = target.object->GetComponentInChildren<engine::Text>();
        if (label == nullptr)
            throw WalkFailure(fmt::format("\"{}\" shows no text", name));
        return Value(label->GetText());
    });
    set("game_time", [d](Args) { return Value(d->GameTime()); });
}

/// The local server and the client's lifetime: starting, stopping, restarting, and what a walk
/// seeds on the account.
void AddServer(const Setter& set, WalkDriver* d) {
    set("launch_game", [d](Args) {
        Say("start the local server and open the game's launch scene");
        d->LaunchGame();
        return Value();
    });
    set("realtime_online", [d](Args) {
        // Checked here and not through NeedServer, so that the message can name the call that
        // starts the server.
        if (!d->ServerRunning())
            throw WalkFailure("realtime_online needs the local server: call launch_game first");
        return Value(static_cast<std::int32_t>(d->RealtimeOnlineCount()));
    });
    // Whether this driver runs under the sanitizers, whose slowed client falls behind an online
    // room's real-time clock: walks leave their online fights to the other builds.
    set("sanitized", [](Args) {
#if defined(__SANITIZE_ADDRESS__)
        // GCC announces the address sanitizer by this macro.
        return Value(true);
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
        // Asked in a nested #if, because a preprocessor without __has_feature could not read the
        // expression at all.
        return Value(true);
#else
        return Value(false);
#endif
#else
        return Value(false);
#endif
    });
    // This client's own side of the channel: its login was answered. Other clients of the same
    // server may come and go meanwhile (a peer whose signature ran out signs in again when it can).
    set("realtime_logged_in", [](Args) {
        using Zarn::Realtime::RealtimeMgr;
        // Exist is asked first and ends the expression when it is false, so the manager's instance
        // is not fetched when there is none.
        return Value(RealtimeMgr::Exist() && RealtimeMgr::Inst()->IsLogin());
    });
    set("stop_server", [d](Args) {
        Say("stop the local server");
        d->StopServer();
        return Value();
    });
    set("start_server", [d](Args) {
        Say("start the local server again");
        d->StartServer();
        return Value();
    });
    set("set_server_clock", [d](Args args) {
        NeedServer(d, "set_server_clock");
        // The number is a distance and not a time of day: 3600 moves the clock on by an hour, and
        // a missing number by nothing.
        const double seconds = NumberArg(args, 0, 0.0);
        Say(fmt::format("move the server's clock on by {:g} s", seconds));
        d->AdvanceServerClock(seconds);
        return Value();
    });
    set("seed_account", [d](Args args) {
        NeedServer(d, "seed_account");
        const auto mission = static_cast<std::int32_t>(NumberArg(args, 0, 1.0));
        const auto count = static_cast<std::int32_t>(NumberArg(args, 1, 1.0));
        Say(fmt::format("give the account {} won battles of mission {}", count, mission));
        auto chests = std::make_shared<engine::ValueList>();
        // The numbers that SeedWonBattles returns go back to the script as a list, so the walk can
        // use them in later calls.
        for (const std::int32_t chest : d->SeedWonBattles(mission, count))
            chests->Add(Value(chest));
        return Value(chests);
    });
    set("seed_res", [d](Args args) {
        NeedServer(d, "seed_res");
        const std::string resId = TextArg(args, 0, "seed_res's resource");
        const auto amount = static_cast<std::int32_t>(NumberArg(args, 1, 1.0));
        // A third argument names another account by its player id (a peer's
        // `Zarn::UserProfile.Inst():id()`).
        const auto playerId = static_cast<std::int64_t>(NumberArg(args, 2, 0.0));
        // Player 0 stands for the walk's own account, so the third argument can simply be left
        // out.
        Say(playerId != 0 ? fmt::format("give player {} {} of {}", playerId, amount, resId)
                          : fmt::format("give the account {} of {}", amount, resId));
        d->SeedResource(resId, amount, playerId);
        return Value();
    });
    set("grant_season_privilege", [d](Args) {
        NeedServer(d, "grant_season_privilege");
        Say("the server's owner grants the account the season manual's privilege");
        d->GrantSeasonPrivilege();
        return Value();
    });
    set("ask_client", [d](Args args) {
        NeedServer(d, "ask_client");
        const std::string kind = TextArg(args, 0, "ask_client's kind");
        // The kind is passed on as a yes or no, so without this check a misspelt one would
        // silently be sent as a request.
        if (kind != "request" && kind != "message")
            throw WalkFailure("ask_client's kind is \"request\" or \"message\"");
        Say(fmt::format("the server's owner asks the client a {} question", kind));
        const std::int64_t id = d->AskClient(kind == "message", Arg(args, 1));
        // An id of 0 turns into none, because 0 itself would count as true in a script's
        // condition.
        return id != 0 ? Value(id) : Value();
    });
    set("client_answer", [d](Args args) {
        NeedServer(d, "client_answer");
        const auto answer = d->ClientAnswer(static_cast<std::int64_t>(NumberArg(args, 0, 0)));
        // None while there is no answer, so a walk can poll this inside wait_until with the id
        // that ask_client gave it.
        return answer ? Value(*answer) : Value();
    });
    set("seed_base", [d](Args args) {
        NeedServer(d, "seed_base");
        const std::string resId = TextArg(args, 0, "seed_base's resource");
        Say(fmt::format("give the account a captured base producing {}", resId));
        return Value(d->SeedCapturedBase(resId));
    });
    set("send_mail", [d](Args args) {
        NeedServer(d, "send_mail");
        const std::string title = TextArg(args, 0, "send_mail's title");
        const std::string content = TextArg(args, 1, "send_mail's text");
        // Without a third argument the attachment is an empty text, and the mail is still sent.
        const std::string attachment = Arg(args, 2).IsNone() ? std::string() : Arg(args, 2).ToString();
        Say(fmt::format("the server sends the account the mail \"{}\" with \"{}\"", title, attachment));
        return Value(d->SendMail(title, content, attachment));
    });
    set("seed_pilot", [d](Args args) {
        NeedServer(d, "seed_pilot");
        const std::string alias = TextArg(args, 0, "seed_pilot's name");
        // A second argument gives it the portrait of that avatar id, as a player picks his own.
        const std::string avatar = Arg(args, 1).IsNone() ? std::string() : Arg(args, 1).ToString();
        Say(fmt::format("make the server an account named \"{}\"", alias));
        return Value(d->SeedPilot(alias, avatar));
    });
    set("server_call", [d](Args args) {
        NeedServer(d, "server_call");
        const std::string method = TextArg(args, 0, "server_call's method");
        // TextArg has already thrown if there was no first argument, so begin() + 1 never passes
        // the end. Everything after the method's name goes to the method in the same order.
        const std::vector<Value> rest(args.begin() + 1, args.end());
        Say(fmt::format("call {} on the server for the account", method));
        return Value(std::make_shared<engine::ValueDict>(d->CallServerMethod(method, rest)));
    });
    set("server_call_as", [d](Args args) {
        NeedServer(d, "server_call_as");
        // The same for another account, a peer's, named by its player id.
        const auto playerId = static_cast<std::int64_t>(NumberArg(args, 0, 0.0));
        const std::string method = TextArg(args, 1, "server_call_as's method");
        // The method's name was found at index 1, so there are at least two arguments here: (42,
        // "name", 5, 6) leaves 5 and 6 for the method.
        const std::vector<Value> rest(args.begin() + 2, args.end());
        Say(fmt::format("call {} on the server for player {}", method, playerId));
        return Value(std::make_shared<engine::ValueDict>(d->CallServerMethod(method, rest, playerId)));
    });
    set("seed_pvp_kills", [d](Args args) {
        NeedServer(d, "seed_pvp_kills");
        const auto kills = static_cast<std::int32_t>(NumberArg(args, 0, 1.0));
        Say(fmt::format("count {} kills of a versus battle for the account's squadron", kills));
        d->SeedPvpKills(kills);
        return Value();
    });
    set("seed_league_battle", [d](Args args) {
        NeedServer(d, "seed_league_battle");
        // Only a real true counts as won. A missing argument, none or the number 1 counts as lost,
        // which is stricter than the rule wait_until uses.
        const bool won = !args.empty() && args[0].Is<bool>() && args[0].Get<bool>();
        // A second argument names another account, a peer's or a seeded pilot's, by its player id.
        const auto playerId = static_cast<std::int64_t>(NumberArg(args, 1, 0.0));
        Say(fmt::format("count a {} qualifying battle of the champions cup for {}", won ? "won" : "lost",
                        playerId != 0 ? fmt::format("player {}", playerId) : std::string("the account")));
        return Value(d->SeedLeagueBattle(won, playerId));
    });
    set("seed_activity_battle", [d](Args args) {
        NeedServer(d, "seed_activity_battle");
        const auto gameMode = static_cast<std::int32_t>(NumberArg(args, 0, 2.0));
        const auto actMode = static_cast<std::int32_t>(NumberArg(args, 1, 0.0));
        // The outcome is the third argument and follows the same strict rule: (2, 1, true) is a
        // win, and (2, 1) is a loss.
        const bool won = args.size() > 2 && args[2].Is<bool>() && args[2].Get<bool>();
        Say(fmt::format("count a {} battle of mode {} (tier {}) for the account's battle activity",
                        won ? "won" : "lost", gameMode, actMode));
        d->SeedActivityBattle(gameMode, actMode, won);
        return Value();
    });
    set("seed_region", [d](Args args) {
        NeedServer(d, "seed_region");
        const auto region = static_cast<std::int32_t>(NumberArg(args, 0, 0.0));
        Say(fmt::format("hand region {} to the account's squadron", region));
        return Value(d->SeedRegion(region));
    });
    set("seed_wallet", [d](Args args) {
        NeedServer(d, "seed_wallet");
        const auto gold = static_cast<std::int32_t>(NumberArg(args, 0, 0.0));
        const auto diamonds = static_cast<std::int32_t>(NumberArg(args, 1, 0.0));
        Say(fmt::format("give the account {} gold and {} diamonds", gold, diamonds));
        d->SeedWallet(gold, diamonds);
        return Value();
    });
    set("seed_recommend", [d](Args args) {
        NeedServer(d, "seed_recommend");
        const auto recommended = static_cast<std::int32_t>(NumberArg(args, 0, 0.0));
        // The task may be left off the end, but once a second argument is there it must be a text;
        // a number in its place fails.
        const std::string task = args.size() > 1 ? TextArg(args, 1, "seed_recommend's task") : std::string();
        const auto progress = static_cast<std::int32_t>(NumberArg(args, 2, 0.0));
        Say(fmt::format("record {} recommended players and the other game's {} at {}", recommended, task, progress));
        d->SeedRecommend(recommended, task, progress);
        return Value();
    });
    set("guided_accounts", [d](Args args) {
        // Called without arguments it turns the guides on; given one, only true does. It asks for
        // no running server, so a walk can choose before launch_game.
        const bool guided = args.empty() || (args[0].Is<bool>() && args[0].Get<bool>());
        Say(guided ? "new accounts meet the hangar guides" : "new accounts start with the hangar guides behind them");
        d->UseGuidedAccounts(guided);
        return Value();
    });
    set("open_tutorial_stage", [d](Args args) {
        NeedServer(d, "open_tutorial_stage");
        const std::string stage = TextArg(args, 0, "open_tutorial_stage's stage");
        Say(fmt::format("leave the tutorial stage {} unplayed on the account", stage));
        d->ReopenTutorialStage(stage);
        return Value();
    });
    set("game_quit", [d](Args) { return Value(d->GameQuit()); });
    set("restart", [d](Args) {
        Say("restart the client");
        d->Start();
        return Value();
    });
}

/// The walk's own expectations of errors and failures.
void AddExpectations(const Setter& set, WalkDriver* d) {
    set("expect_error", [d](Args args) {
        const std::string pattern = TextArg(args, 0, "the error's pattern");
        Say(fmt::format("errors matching \"{}\" are expected", pattern));
        d->ExpectError(pattern);
        return Value();
    });
    set("expect_fail", [](Args args) {
        const auto body = Function(args, 0, "expect_fail's steps");
        const std::string pattern = Arg(args, 1).IsNone() ? "" : Arg(args, 1).ToString();
        // The try covers the steps alone. The failure for steps that passed is thrown after it, so
        // it cannot be caught here and taken for the expected one.
        try {
            body->Call({});
        } catch (const std::exception& error) {
            // The pattern may match any part of the message, so "shows no text" is enough for a
            // message that also names the path. An empty pattern accepts whatever error was
            // caught.
            if (!pattern.empty() && !std::regex_search(error.what(), std::regex(pattern)))
                throw WalkFailure(fmt::format("failed, but not as expected (\"{}\"): {}", pattern, error.what()));
            Say(fmt::format("failed as expected: {}", error.what()));
            // The message is returned, so the walk can look at it more closely than one pattern
            // allows.
            return Value(std::string(error.what()));
        }
        throw WalkFailure("the steps were expected to fail, and passed");
    });
}

/// Small panels a walk builds for itself on an overlay canvas.
void AddPanels(const Setter& set) {
    set("_ui_template", [](Args args) {
        engine::RectTransform& parent = Parent(Arg(args, 0));
        const engine::SceneTemplate source = engine::SceneTemplate::FromXml(
            engine::XmlElement::Parse(TextArg(args, 1, "the template's XML"), "walk template"), "walk template");
        std::vector<engine::ContentError> problems;
        engine::GameObject& root = engine::TemplateInstantiator::Instantiate(source, &parent.GetTransform(), &problems);
        // Problems are gathered while the template is built; the first one alone is reported, with
        // its line in the XML text that the walk gave.
        if (!problems.empty())
            throw WalkFailure(fmt::format("the walk's template has a fault at line {}: {}", problems.front().Line(),
                                          problems.front().Reason()));
        // Lays the new objects out at once, so that the walk can ask for their places and tap them
        // without first letting a frame pass.
        engine::Canvas::ForceUpdateCanvases();
        return Value(engine::BorrowObject(&root));
    });
    set("_ui_canvas", [](Args args) {
        const std::string name = Arg(args, 0).IsNone() ? "WalkCanvas" : Arg(args, 0).ToString();
        // Made only when none is current, so a page that brought its own event system keeps it,
        // and a second canvas shares the first one's.
        if (engine::EventSystem::Current() == nullptr)
            engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
        engine::RectTransform& rect = engine::RectTransform::Create(name);
        auto& canvas = rect.GetGameObject().AddComponent<engine::Canvas>();
        // The second argument decides how the canvas sorts against others; it is 0 when left out.
        canvas.sortingOrder = static_cast<int>(NumberArg(args, 1, 0));
        rect.GetGameObject().AddComponent<engine::CanvasScaler>();
        rect.GetGameObject().AddComponent<engine::GraphicRaycaster>();
        engine::Canvas::ForceUpdateCanvases();
        return Value(engine::BorrowObject(&rect));
    });
    set("_ui_panel", [](Args args) {
        engine::RectTransform& rect = Rectangle(Arg(args, 0), TextArg(args, 1, "the panel's name"), Arg(args, 2));
        // The same table serves as layout and colour, such as {w = 200, h = 80, color = {1, 0,
        // 0}}; Rectangle reads the sizes and passes over the colour.
        rect.GetGameObject().AddComponent<engine::UIImage>().SetColor(ColourOf(Arg(args, 2), {0.9f, 0.9f, 0.92f, 1}));
        return Value(engine::BorrowObject(&rect));
    });
    set("_ui_label", [](Args args) {
        engine::RectTransform& rect = Rectangle(Arg(args, 0), TextArg(args, 1, "the label's name"), Arg(args, 3));
        engine::Text& label = Label(rect, TextArg(args, 2, "the label's text"));
        // The label's present colour is the fallback, so a layout without a colour keeps the dark
        // default that Label has set.
        label.SetColor(ColourOf(Arg(args, 3), label.GetColor()));
        return Value(engine::BorrowObject(&label));
    });
    set("_ui_list", [](Args args) {
        engine::RectTransform& content = Parent(Arg(args, 0));
        auto* grid = content.GetGameObject().GetComponent<Zarn::GridLayoutContainer>();
        if (grid == nullptr)
            throw WalkFailure("the list's content has no GridLayoutContainer");
        // The source is a component of the content object, the same one that holds the grid, and
        // the grid's callback keeps its address. Both therefore belong to one object.
        auto& source = content.GetGameObject().AddComponent<WalkListSource>();
        // The count and the callback must be in place before the grid makes its first item below,
        // since the items are filled through this source.
        source.count = static_cast<int>(NumberArg(args, 1, 0));
        grid->onInitializeItem.Add({&source, &WalkListSource::Fill});
        // What a collection binding does on its first item: the pool is made and laid out.
        grid->GetModeView(0);
        grid->LayoutRefresh();
        return Value(engine::BorrowObject(grid));
    });
    set("_ui_button", [](Args args) {
        engine::RectTransform& rect = Rectangle(Arg(args, 0), TextArg(args, 1, "the button's name"), Arg(args, 3));
        rect.GetGameObject().AddComponent<engine::UIImage>().SetColor(ColourOf(Arg(args, 3), {0.98f, 0.75f, 0.2f, 1}));
        // The fifth argument is stored as it comes and is not checked to be a function here.
        rect.GetGameObject().AddComponent<WalkButton>().onClick = Arg(args, 4);
        engine::RectTransform& caption = engine::RectTransform::Create("Label", &rect);
        // Anchors at opposite corners with a size delta of 0 stretch the caption over the whole
        // button: on a button of 200 x 60 it is 200 x 60 too.
        caption.SetAnchorMin({0, 0});
        caption.SetAnchorMax({1, 1});
        caption.SetSizeDelta({0, 0});
        // The caption takes no hits, so a tap at the button's centre reaches the button and not
        // the text lying on top of it.
        Label(caption, TextArg(args, 2, "the button's text")).SetRaycastTarget(false);
        return Value(engine::BorrowObject(&rect));
    });
}

} // namespace

// The functions keep the driver's address, so the driver must live for as long as the script state
// may call them.
void WalkApi::Install(engine::ScriptState& state, WalkDriver& driver) {
    // Holds the state by reference, which is enough because the setter is used within this call
    // and no registered body keeps it.
    const Setter set = [&state](const char* name, ApiFunction::Body body) {
        state.SetGlobal(name,
                        Value(std::shared_ptr<engine::FunctionValue>(std::make_shared<ApiFunction>(std::move(body)))));
    };
    AddGestures(set, &driver);
    AddWaits(set, &driver);
    AddQueries(set, &driver);
    AddServer(set, &driver);
    AddExpectations(set, &driver);
    AddPanels(set);
    // Must come after AddPanels: the script reads the _ui_ globals as it builds the table, and a
    // global not yet set would leave its field empty.
    state.Run("ui = { canvas = _ui_canvas, panel = _ui_panel, label = _ui_label, button = _ui_button, template = "
              "_ui_template, list = _ui_list }",
              "walk api");
}

} // namespace walks
