// SPDX-License-Identifier: GPL-3.0-or-later
// The top-level error report: an error that escapes an event handler is
// shown in a message box and the game keeps running.

#include "application.h"
#include "errorreport.h"
#include "modaldriver.h"
#include "questiontable.h"

#include <QPushButton>
#include <QTest>

class ErrorReportTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { ModalDriver::closeLeftovers(); }
    void handlerErrorIsReported();
    void escapedErrorIsReportedByTheApplication();
};

void ErrorReportTest::handlerErrorIsReported()
{
    ModalDriver driver;
    driver.then([&](QWidget *box) {
        driver.log << box->windowTitle() << BoxText(box);
        ClickBoxButton(box, QStringLiteral("OK"));
    });
    bool afterThrow = false;
    ReportErrors([&] {
        throw StoreError(QStringLiteral("The question table Music.db cannot be read: disk I/O error"));
        afterThrow = true;
    });
    QVERIFY(driver.finished());
    QVERIFY(!afterThrow);
    QCOMPARE(driver.log, (QStringList{"Askwright v1.1", "The question table Music.db cannot be read: disk I/O error"}));
}

void ErrorReportTest::escapedErrorIsReportedByTheApplication()
{
    ModalDriver driver;
    driver.then([&](QWidget *box) {
        driver.log << BoxText(box);
        ClickBoxButton(box, QStringLiteral("OK"));
    });
    QPushButton button;
    connect(&button, &QPushButton::clicked, [] { throw std::runtime_error("lost connection to the table"); });
    QTest::mouseClick(&button, Qt::LeftButton); // the click event passes the application's notify
    QVERIFY(driver.finished());
    QCOMPARE(driver.log, QStringList{"lost connection to the table"});
    // The program carries on: the next event is delivered as usual.
    bool clickedAgain = false;
    disconnect(&button, nullptr, nullptr, nullptr);
    connect(&button, &QPushButton::clicked, [&] { clickedAgain = true; });
    QTest::mouseClick(&button, Qt::LeftButton);
    QVERIFY(clickedAgain);
}

int main(int argc, char *argv[])
{
    Application app(argc, argv);
    ErrorReportTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_errorreport.moc"
