// A close request from the window system ends the program whenever it comes, as a close does
// in the scenarios: at once after the battle's window is made, once it is on the screen, and
// while the battle's help box is open, where Qt itself drops the request for a window the box
// blocks. Played on a real X display; each request is sent from an X connection of the test's
// own, as a window manager's close box or another program sends it (WM_DELETE_WINDOW).

#include "game_play.h"

#include "app/main_menu.h"
#include "battle/roles.h"

#include <xcb/xcb.h>

#include <QElapsedTimer>
#include <QGuiApplication>

#include <cstdlib>
#include <cstring>

namespace {

// A second client on the same display.
class XClient {
public:
    XClient() : connection_(xcb_connect(nullptr, nullptr))
    {
        protocols_ = atom("WM_PROTOCOLS");
        deleteWindow_ = atom("WM_DELETE_WINDOW");
    }
    ~XClient() { xcb_disconnect(connection_); }
    XClient(const XClient&) = delete;
    XClient& operator=(const XClient&) = delete;

    bool connected() const { return !xcb_connection_has_error(connection_) && protocols_ && deleteWindow_; }

    void askToClose(WId window)
    {
        xcb_client_message_event_t request{};
        request.response_type = XCB_CLIENT_MESSAGE;
        request.format = 32;
        request.window = xcb_window_t(window);
        request.type = protocols_;
        request.data.data32[0] = deleteWindow_;
        request.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(connection_, 0, xcb_window_t(window), XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&request));
        xcb_flush(connection_);
    }

private:
    xcb_atom_t atom(const char* name)
    {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, std::uint16_t(std::strlen(name)), name), nullptr);
        xcb_atom_t found = reply ? reply->atom : 0;
        std::free(reply);
        return found;
    }

    xcb_connection_t* connection_;
    xcb_atom_t protocols_ = 0;
    xcb_atom_t deleteWindow_ = 0;
};

enum class Moment { JustMade, OnTheScreen, HelpBoxOpen };
const char* nameOf(Moment moment)
{
    switch (moment) {
    case Moment::JustMade: return "as soon as the battle's window is made";
    case Moment::OnTheScreen: return "once the battle is on the screen";
    case Moment::HelpBoxOpen: return "while the help box is open";
    }
    return "";
}

constexpr int kRuns = 50;
constexpr int kEndTimeoutMs = 1500;

WId battleWindowId(GameProgram& game) { return game.window(battle::roles::kForm).windowHandle()->winId(); }

// One game: "Стрельба", then the close request at the moment; whether the program ended.
bool endsWhenAskedToClose(XClient& x, Moment moment)
{
    GameProgram game;
    if (moment == Moment::HelpBoxOpen) {
        // The box stays open until the program has ended or the wait is over.
        game.onMessage = [&](QMessageBox&) {
            x.askToClose(battleWindowId(game));
            waitUntil([&] { return game.program.ended(); }, kEndTimeoutMs);
        };
    }
    game.openFromMenu(app::menu::kBattleButton);
    switch (moment) {
    case Moment::JustMade: x.askToClose(battleWindowId(game)); break;
    case Moment::OnTheScreen:
        if (!QTest::qWaitForWindowExposed(&game.window(battle::roles::kForm))) return false;
        x.askToClose(battleWindowId(game));
        break;
    case Moment::HelpBoxOpen: game.click(battle::roles::kForm, battle::roles::kHelpButton); break;
    }
    return waitUntil([&] { return game.program.ended(); }, kEndTimeoutMs) &&
           !game.window(battle::roles::kForm).isVisible();
}

}  // namespace

class QtCloseRequestTest : public QObject {
    Q_OBJECT

private slots:
    void everyCloseRequestEndsTheProgram()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) QSKIP("needs an X display (xcb)");
        XClient x;
        QVERIFY2(x.connected(), "no second connection to the X display");
        QElapsedTimer took;
        took.start();
        QStringList lost;
        const Moment moments[] = {Moment::JustMade, Moment::OnTheScreen, Moment::HelpBoxOpen};
        for (int run = 0; run < kRuns; ++run) {
            Moment moment = moments[run % std::size(moments)];
            if (!endsWhenAskedToClose(x, moment))
                lost << QStringLiteral("run %1, %2").arg(run + 1).arg(QLatin1String(nameOf(moment)));
        }
        qInfo("%d runs in %lld ms, %lld requests lost", kRuns, took.elapsed(), qlonglong(lost.size()));
        QVERIFY2(lost.isEmpty(), qPrintable(QStringLiteral("the program ran on after: ") + lost.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(QtCloseRequestTest)
#include "qt_close_request_test.moc"
