// SPDX-License-Identifier: GPL-3.0-or-later
// The test support's modal driver: a step that meets another window than
// the one it was armed for, or a click on a button that is not there, fails
// the test at once and names what it met, instead of leaving the window open
// until the test times out.

#include "modaldriver.h"

#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

enum class Misstep { OtherWindow, MissingButton, MissingBoxButton };

// Opens `window` modally under a driver armed with the misstep and returns
// what the driver reported.
QString FailureOf(Misstep misstep, QDialog &window)
{
    ModalDriver driver;
    switch (misstep) {
    case Misstep::OtherWindow:
        driver.then(QStringLiteral("frmGameType"), [](QWidget *) {});
        break;
    case Misstep::MissingButton:
        driver.then([](QWidget *modal) { Click(modal, QStringLiteral("btnPlay")); });
        break;
    case Misstep::MissingBoxButton:
        driver.then([](QWidget *modal) { ClickBoxButton(modal, QStringLiteral("&Yes")); });
        break;
    }
    window.exec();
    return driver.failure();
}

} // namespace

class ModalDriverTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void misstepFailsAtOnce_data();
    void misstepFailsAtOnce();
    void windowsAfterAFailureAreClosed();

private:
    QStringList m_reported;
    QTimer m_watchdog;
};

// The failures the driver reports are recorded in place of failing this
// test. A watchdog closes a window the driver left open, so a driver that
// fails to fail shows in the checks, not as a hang.
void ModalDriverTest::init()
{
    m_reported.clear();
    m_watchdog.setSingleShot(true);
    m_watchdog.callOnTimeout(&ModalDriver::closeLeftovers);
    m_watchdog.start(10000);
    ModalDriver::setReporter([this](const QString &message, const std::source_location &) { m_reported << message; });
}

void ModalDriverTest::cleanup()
{
    m_watchdog.stop();
    m_watchdog.disconnect();
    ModalDriver::setReporter({});
    ModalDriver::closeLeftovers();
}

void ModalDriverTest::misstepFailsAtOnce_data()
{
    QTest::addColumn<Misstep>("misstep");
    QTest::addColumn<bool>("messageBox");
    QTest::addColumn<QString>("failure");
    QTest::newRow("other window") << Misstep::OtherWindow << false
                                  << "expected the window frmGameType, met frmCategories";
    QTest::newRow("other window, a box") << Misstep::OtherWindow << true
                                         << "expected the window frmGameType, met message box \"Warning\" "
                                            "saying \"Not enough questions\"";
    QTest::newRow("missing button") << Misstep::MissingButton << false << "frmCategories has no button named btnPlay";
    QTest::newRow("missing box button") << Misstep::MissingBoxButton << true
                                        << "message box \"Warning\" saying \"Not enough questions\" has no button "
                                           "\"&Yes\" (its buttons: \"OK\")";
}

void ModalDriverTest::misstepFailsAtOnce()
{
    QFETCH(Misstep, misstep);
    QFETCH(bool, messageBox);
    QFETCH(QString, failure);
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("frmCategories"));
    new QPushButton(QStringLiteral("OK"), &dialog);
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Warning"), QStringLiteral("Not enough questions"),
                    QMessageBox::Ok);
    QDialog &window = messageBox ? static_cast<QDialog &>(box) : dialog;

    QCOMPARE(FailureOf(misstep, window), failure);
    QCOMPARE(m_reported, QStringList{failure});
    QVERIFY(!window.isVisible());
}

// Once failed, the driver answers nothing more: each later window is closed,
// so a game waiting in its next dialog does not hang the test.
void ModalDriverTest::windowsAfterAFailureAreClosed()
{
    ModalDriver driver;
    driver.then(QStringLiteral("frmGameType"), [](QWidget *) {});
    driver.then(QStringLiteral("frmCategories"), [](QWidget *modal) { Click(modal, QStringLiteral("btnOK")); });
    QDialog first;
    first.setObjectName(QStringLiteral("frmPlayerName"));
    QDialog second;
    second.setObjectName(QStringLiteral("frmCategories"));
    first.exec();
    QCOMPARE(second.exec(), int(QDialog::Rejected));
    QVERIFY(driver.finished());
    QCOMPARE(m_reported, QStringList{"expected the window frmGameType, met frmPlayerName"});
}

QTEST_MAIN(ModalDriverTest)
#include "tst_modaldriver.moc"
