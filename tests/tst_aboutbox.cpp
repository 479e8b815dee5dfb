// SPDX-License-Identifier: GPL-3.0-or-later
// The About box and its scrolling credits: the credit lines, how the banner
// moves, starts, stops and resumes, and the about cue as the box opens.
#include "aboutbox.h"
#include "banner.h"
#include "fixtures.h"
#include "media.h"
#include "modaldriver.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

QString Rule(int hyphens)
{
    return QString(hyphens, QLatin1Char('-'));
}

// What the test saw of the banner while the box was up.
struct Seen
{
    int topAtShow = -1; // after showing, before the first tick
    bool enabledWhileShown = false;
    bool moved = false;
};

// Records where the banner stands once the box has been shown, before the
// banner's first tick (which comes 40 ms after the show at the earliest; a
// zero timer started during the show always runs first).
class ShowWatcher : public QObject
{
public:
    ShowWatcher(AboutBox &box, Seen &seen)
        : m_box(box)
        , m_seen(seen)
    {
        box.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &m_box && event->type() == QEvent::Show) {
            QTimer::singleShot(0, &m_box, [this] { m_seen.topAtShow = m_box.banner()->blockTop(); });
        }
        return false;
    }

private:
    AboutBox &m_box;
    Seen &m_seen;
};

// A step that notes the banner's state, waits (from the event loop, without
// nesting one) until it has moved, then clicks OK. After five seconds it
// clicks OK regardless, so a banner that never moves fails the test instead
// of hanging it.
ModalDriver::Step OkOnceScrolled(Seen &seen)
{
    return [&seen](QWidget *modal) {
        auto *box = qobject_cast<AboutBox *>(modal);
        if (!box) {
            Later([modal] { modal->close(); }); // not the About box: the checks will fail
            return;
        }
        Banner *banner = box->banner();
        seen.enabledWhileShown = banner->isEnabled();
        const int start = banner->blockTop();
        auto *poll = new QTimer(box);
        auto clock = std::make_shared<QElapsedTimer>();
        clock->start();
        QObject::connect(poll, &QTimer::timeout, box, [&seen, box, banner, poll, clock, start] {
            seen.moved = banner->blockTop() != start;
            if (seen.moved || clock->elapsed() > 5000) {
                poll->stop();
                Click(box, QStringLiteral("OKButton"));
            }
        });
        poll->start(5);
    };
}

} // namespace

class TestAboutBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void creditLines_data();
    void creditLines();
    void bannerStartsBelowBottomEdge();
    void disabledBannerStandsStill();
    void scrollStepMovesUpOnePixel();
    void blockRestartsAtBottomAfterLeavingTop();
    void frame();
    void aboutCueFollowsSoundSwitch_data();
    void aboutCueFollowsSoundSwitch();
    void scrollsWhileShownAndResumesWhereItStopped();

private:
    QTemporaryDir m_dir;
    RecordingCuePlayer m_player;
    QStringList m_warnings;
    std::unique_ptr<Media> m_media;
};

void TestAboutBox::init()
{
    QFile cue(m_dir.filePath(QStringLiteral("about.wav")));
    QVERIFY(cue.open(QIODevice::WriteOnly));
    cue.write("RIFF");
    m_player.played.clear();
    m_warnings.clear();
    m_media = std::make_unique<Media>(QDir(m_dir.path()), m_player, [this](const QString &text, int context) {
        m_warnings.append(QStringLiteral("%1 (%2)").arg(text).arg(context));
    });
}

void TestAboutBox::cleanup()
{
    ModalDriver::closeLeftovers();
}

void TestAboutBox::creditLines_data()
{
    QTest::addColumn<int>("line"); // counted from 1
    QTest::addColumn<QString>("text");

    QTest::newRow("line 1") << 1 << "A single or multi-player game for up to ";
    QTest::newRow("line 2") << 2 << "four players. Easy and simple to use ";
    QTest::newRow("line 3") << 3 << "interface with online-help and hints.";
    QTest::newRow("rule above CREDITS") << 7 << Rule(16);
    QTest::newRow("CREDITS") << 8 << "CREDITS";
    QTest::newRow("rule below CREDITS") << 9 << Rule(16);
    QTest::newRow("Lead Programmers") << 11 << "Lead Programmers";
    QTest::newRow("rule below Lead Programmers") << 12 << Rule(35);
    QTest::newRow("Database Programmers") << 16 << "Database Programmers";
    QTest::newRow("rule below Database Programmers") << 17 << Rule(37);
    QTest::newRow("Testers") << 22 << "Testers";
    QTest::newRow("rule below Testers") << 23 << Rule(12);
    QTest::newRow("Documentation") << 29 << "Documentation";
    QTest::newRow("rule below Documentation") << 30 << Rule(24);
}

void TestAboutBox::creditLines()
{
    QFETCH(int, line);
    QFETCH(QString, text);

    const QStringList lines = AboutBox::creditLines();
    QCOMPARE(lines.size(), 37);
    QCOMPARE(lines.at(line - 1), text);
    AboutBox box(*m_media);
    QCOMPARE(box.banner()->lines(), lines);
}

void TestAboutBox::bannerStartsBelowBottomEdge()
{
    Banner banner;
    banner.setLines(AboutBox::creditLines());
    banner.resize(179, 101);
    banner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&banner));

    QCOMPARE(banner.blockTop(), 101);
}

// Enabled it moves; disabled again it keeps its place.
void TestAboutBox::disabledBannerStandsStill()
{
    Banner banner;
    banner.setLines(AboutBox::creditLines());
    banner.resize(179, 101);
    banner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&banner));
    const int start = banner.blockTop();
    QTest::qWait(200);
    QCOMPARE(banner.blockTop(), start);

    banner.setEnabled(true);
    QTRY_VERIFY(banner.blockTop() < start);
    banner.setEnabled(false);
    const int stopped = banner.blockTop();
    QTest::qWait(200);

    QCOMPARE(banner.blockTop(), stopped);
}

void TestAboutBox::scrollStepMovesUpOnePixel()
{
    Banner banner;
    banner.setLines(AboutBox::creditLines());
    banner.resize(179, 101);
    banner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&banner));

    for (const int expected : {100, 99, 98}) {
        banner.scrollStep();
        QCOMPARE(banner.blockTop(), expected);
    }
}

// The block moves one pixel at a time until its last line has left the top,
// then enters again at the bottom edge.
void TestAboutBox::blockRestartsAtBottomAfterLeavingTop()
{
    Banner banner;
    banner.setLines(AboutBox::creditLines());
    banner.resize(179, 101);
    banner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&banner));
    const int blockHeight = banner.blockHeight();
    QVERIFY(blockHeight > banner.height());

    int previous = banner.blockTop();
    for (int step = 0; step < 10 * (blockHeight + banner.height()); ++step) {
        banner.scrollStep();
        if (banner.blockTop() > previous)
            break;
        QCOMPARE(banner.blockTop(), previous - 1);
        previous = banner.blockTop();
    }

    QCOMPARE(banner.blockTop(), banner.height());
    // The last position before the restart: the block had just left the top
    // (or was leaving it with its last pixel row).
    QVERIFY2(previous + blockHeight >= 0 && previous + blockHeight <= 1,
             qPrintable(QStringLiteral("restarted from %1 with a block %2 high").arg(previous).arg(blockHeight)));
}

void TestAboutBox::frame()
{
    AboutBox box(*m_media);
    auto *ok = box.findChild<QPushButton *>(QStringLiteral("OKButton"));
    QVERIFY(ok);

    QCOMPARE(box.windowTitle(), QStringLiteral("About"));
    QCOMPARE(box.size(), QSize(258, 207));
    QVERIFY(ok->isDefault());
    QVERIFY(!box.banner()->isEnabled());
}

void TestAboutBox::aboutCueFollowsSoundSwitch_data()
{
    QTest::addColumn<bool>("soundOn");
    QTest::addColumn<QStringList>("played");

    QTest::newRow("sound on") << true << QStringList{QStringLiteral("about.wav")};
    QTest::newRow("sound off") << false << QStringList{};
}

void TestAboutBox::aboutCueFollowsSoundSwitch()
{
    QFETCH(bool, soundOn);
    QFETCH(QStringList, played);
    m_media->setSoundOn(soundOn);
    AboutBox box(*m_media);
    ModalDriver driver;
    QStringList playedWhileShown;
    driver.then([&](QWidget *modal) {
        playedWhileShown = m_player.played;
        Click(modal, QStringLiteral("OKButton"));
    });

    QCOMPARE(box.exec(), int(QDialog::Accepted));

    QVERIFY(driver.finished());
    QCOMPARE(playedWhileShown, played);
    QCOMPARE(m_player.played, played);
    QCOMPARE(m_warnings, QStringList{});
}

namespace {
// Opens the box until OK is clicked once the banner has moved. Each opening
// gets its own driver: a driver leaves alone a window it has already handled.
int OpenUntilScrolled(AboutBox &box, Seen &seen)
{
    ModalDriver driver;
    driver.then(OkOnceScrolled(seen));
    ShowWatcher watcher(box, seen);
    return box.exec();
}
} // namespace

void TestAboutBox::scrollsWhileShownAndResumesWhereItStopped()
{
    AboutBox box(*m_media);
    Banner *banner = box.banner();

    Seen first;
    QCOMPARE(OpenUntilScrolled(box, first), int(QDialog::Accepted));
    QVERIFY(first.enabledWhileShown);
    QVERIFY(first.moved);
    QCOMPARE(first.topAtShow, banner->height()); // first entry: just below the bottom edge
    QVERIFY(!banner->isEnabled());
    const int stopped = banner->blockTop();
    QVERIFY(stopped < banner->height());

    Seen second;
    QCOMPARE(OpenUntilScrolled(box, second), int(QDialog::Accepted));
    QCOMPARE(second.topAtShow, stopped);
    QVERIFY(second.enabledWhileShown);
    QVERIFY(second.moved);
    QVERIFY(!banner->isEnabled());
}

QTEST_MAIN(TestAboutBox)
#include "tst_aboutbox.moc"
