// The record table: rows are the model's records, every edit is in the model at once, rows
// are added, removed and moved by button and key, flags keep what was read, and the sum line
// adds up shares, names the fees' part and warns about splits that are no share count.
// GCC 12 at -O2 reports a false -Wrestrict for short literals assigned to strings (GCC bug
// 105329); it must be silenced before the string headers.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic ignored "-Wrestrict"
#endif

#include "base/record_table.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

namespace {

struct Share
{
    std::string Name;
    std::string Split;
    std::string Fee;
};

std::vector<std::string Share::*> members()
{
    return {&Share::Name, &Share::Split, &Share::Fee};
}

QStringList names(const std::vector<Share> &shares)
{
    QStringList result;
    for (const Share &share : shares)
        result << QString::fromStdString(share.Name);
    return result;
}

} // namespace

class RecordTableTest : public QObject
{
    Q_OBJECT

    std::vector<Share> m_shares;
    std::unique_ptr<RecordTable> m_table;

    QPushButton *button(const char *name) const
    {
        return m_table->findChild<QPushButton *>(QLatin1String(name));
    }
    QTableWidget *view() const { return m_table->table(); }

private slots:
    void init()
    {
        m_shares = {{"Anna", "50", ""}, {"Ben", "40", "false"}, {"Café", "10", "true"}};
        m_table = std::make_unique<RecordTable>();
        m_table->setColumns({{QStringLiteral("Name"), RecordColumnKind::Text, {}},
                             {QStringLiteral("Anteil"), RecordColumnKind::Shares, {}},
                             {QStringLiteral("Gebühr"), RecordColumnKind::Flag, {}}});
        m_table->bind(m_shares, members());
        m_table->show();
    }

    void cellEditsReachTheModel()
    {
        QCOMPARE(view()->rowCount(), 3);
        QCOMPARE(view()->item(2, 0)->text(), QStringLiteral("Café"));
        QSignalSpy edited(m_table.get(), &RecordTable::edited);
        view()->item(1, 0)->setText(QStringLiteral("Berta"));
        QCOMPARE(m_shares[1].Name, "Berta");
        QCOMPARE(edited.count(), 1);
        // Setting the same text again is no edit.
        view()->item(1, 0)->setText(QStringLiteral("Berta"));
        QCOMPARE(edited.count(), 1);
    }

    void flagsKeepWhatWasReadUntilClicked()
    {
        QCOMPARE(view()->item(0, 2)->checkState(), Qt::Unchecked);
        QCOMPARE(view()->item(1, 2)->checkState(), Qt::Unchecked);
        QCOMPARE(view()->item(2, 2)->checkState(), Qt::Checked);
        // Editing another cell of the row leaves "false" as it was read.
        view()->item(1, 1)->setText(QStringLiteral("45"));
        QCOMPARE(m_shares[1].Fee, "false");
        view()->item(1, 2)->setCheckState(Qt::Checked);
        QCOMPARE(m_shares[1].Fee, "true");
        view()->item(1, 2)->setCheckState(Qt::Unchecked);
        QCOMPARE(m_shares[1].Fee, "");
        view()->item(2, 2)->setCheckState(Qt::Unchecked);
        QCOMPARE(m_shares[2].Fee, "");
    }

    void buttonsAddRemoveAndMove()
    {
        QSignalSpy edited(m_table.get(), &RecordTable::edited);
        m_table->setCurrentRow(0);
        button("btnRecordUp")->click(); // nothing above the first row
        QVERIFY(!button("btnRecordUp")->isEnabled());
        button("btnRecordDown")->click();
        QCOMPARE(names(m_shares), QStringList({"Ben", "Anna", "Café"}));
        QCOMPARE(m_table->currentRow(), 1);
        button("btnRecordUp")->click();
        QCOMPARE(names(m_shares), QStringList({"Anna", "Ben", "Café"}));

        // A new row comes after the current one and is in the model at once.
        button("btnAddRecord")->click();
        QCOMPARE(m_shares.size(), std::size_t(4));
        QCOMPARE(m_table->currentRow(), 1);
        QCOMPARE(names(m_shares), QStringList({"Anna", "", "Ben", "Café"}));
        view()->item(1, 0)->setText(QStringLiteral("Dora"));
        QCOMPARE(m_shares[1].Name, "Dora");

        m_table->setCurrentRow(3);
        button("btnRemoveRecord")->click();
        QCOMPARE(names(m_shares), QStringList({"Anna", "Dora", "Ben"}));
        QCOMPARE(m_table->currentRow(), 2);
        QCOMPARE(edited.count(), 5);

        // Without rows bound the table offers nothing.
        m_table->setRows(nullptr);
        QVERIFY(!m_table->isEnabled());
        QCOMPARE(view()->rowCount(), 0);
    }

    void keysAddRemoveAndMove()
    {
        m_table->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_table.get()));
        view()->setFocus();
        m_table->setCurrentRow(2);
        QTest::keyClick(view(), Qt::Key_Up, Qt::ControlModifier);
        QCOMPARE(names(m_shares), QStringList({"Anna", "Café", "Ben"}));
        QTest::keyClick(view(), Qt::Key_Delete);
        QCOMPARE(names(m_shares), QStringList({"Anna", "Ben"}));
        QTest::keyClick(view(), Qt::Key_Insert);
        QCOMPARE(m_shares.size(), std::size_t(3));
        // The new row's first cell is open for typing.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Emil"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents(); // the editor closes queued
        QCOMPARE(names(m_shares), QStringList({"Anna", "Ben", "Emil"}));
    }

    void cellBeingEditedIsCommittedOnRequest()
    {
        // Saving from the menu leaves the cell open: its text must reach the model.
        m_table->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_table.get()));
        m_table->setCurrentRow(0);
        view()->editItem(view()->item(0, 0));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("-Lena"));
        QCOMPARE(m_shares[0].Name, "Anna");
        m_table->commitEdit();
        QCOMPARE(m_shares[0].Name, "Anna-Lena");
        QVERIFY(!view()->indexWidget(view()->currentIndex()));
        m_table->commitEdit(); // nothing open: nothing happens
        QCOMPARE(m_shares[0].Name, "Anna-Lena");
    }

    void sumLineAddsTheShares_data()
    {
        QTest::addColumn<QStringList>("splits");
        QTest::addColumn<QStringList>("fees");
        QTest::addColumn<QString>("sum");
        QTest::addColumn<bool>("flagged");
        QTest::newRow("shares") << QStringList{"50", "40", "10"} << QStringList{"", "", ""}
                                << "Summe der Anteile: 100" << false;
        QTest::newRow("shares need not make 100")
            << QStringList{"190", "152", "38"} << QStringList{"", "", ""}
            << "Summe der Anteile: 380" << false;
        QTest::newRow("a fee is a share")
            << QStringList{"40", "40", "15", "5"} << QStringList{"", "", "", "true"}
            << "Summe der Anteile: 100, davon Gebühren: 5 (5 %)" << false;
        QTest::newRow("percent is no share")
            << QStringList{"60%", "40"} << QStringList{"", ""}
            << "Summe der Anteile: 40 – nicht jeder Anteil ist eine ganze Zahl" << true;
        QTest::newRow("no number")
            << QStringList{"50", "viel"} << QStringList{"", ""}
            << "Summe der Anteile: 50 – nicht jeder Anteil ist eine ganze Zahl" << true;
        QTest::newRow("only fees paid")
            << QStringList{"0", "3"} << QStringList{"", "true"}
            << "Summe der Anteile: 3, davon Gebühren: 3 (100 %) – außer den Gebühren erhält "
               "niemand etwas"
            << true;
    }

    void sumLineAddsTheShares()
    {
        QFETCH(QStringList, splits);
        QFETCH(QStringList, fees);
        QFETCH(QString, sum);
        QFETCH(bool, flagged);
        m_shares.clear();
        for (int i = 0; i < splits.size(); ++i)
            m_shares.push_back(
                {"R" + std::to_string(i), splits[i].toStdString(), fees[i].toStdString()});
        m_table->setSumColumn(1, 2);
        m_table->reload();
        QCOMPARE(m_table->sumText(), sum);
        QCOMPARE(m_table->sumFlagged(), flagged);
    }

    void sumLineFollowsEdits()
    {
        m_table->setSumColumn(1, 2);
        QCOMPARE(m_table->sumText(),
                 QStringLiteral("Summe der Anteile: 100, davon Gebühren: 10 (10 %)"));
        view()->item(2, 2)->setCheckState(Qt::Unchecked);
        QCOMPARE(m_table->sumText(), QStringLiteral("Summe der Anteile: 100"));
        m_table->setCurrentRow(0);
        button("btnRemoveRecord")->click();
        QCOMPARE(m_table->sumText(), QStringLiteral("Summe der Anteile: 50"));
    }

    // The columns share the width by what they hold: a long address is not cut while a
    // short column stays wide and empty, no caption is cut, and the columns fill the view.
    void columnsShareTheWidthByContent()
    {
        m_shares[0].Name = "https://example.org/ein/recht/langer/pfad/zu/einer/person";
        m_table->reload();
        m_table->resize(900, 200);
        QCoreApplication::processEvents();
        QHeaderView *header = view()->horizontalHeader();
        QVERIFY(!header->stretchLastSection());
        QVERIFY(!header->highlightSections()); // a bold caption would no longer fit
        const QFontMetrics metrics(view()->font());
        QVERIFY(header->sectionSize(0) >=
                metrics.horizontalAdvance(QString::fromStdString(m_shares[0].Name)));
        for (int column = 1; column < 3; ++column) {
            QVERIFY(header->sectionSize(column) >= header->sectionSizeHint(column));
            QVERIFY2(header->sectionSize(column) < header->sectionSize(0),
                     qPrintable(QString::number(column)));
        }
        QCOMPARE(header->length(), view()->viewport()->width());
    }

    // A choice shown in the interface language is written as its slug; a value that is
    // none of the choices is shown and kept as it is.
    void choicesAreShownByNameAndWrittenAsSlugs()
    {
        m_shares = {{"host", "", ""}, {"eigene Rolle", "", ""}};
        m_table->setColumns({{QStringLiteral("Rolle"),
                              RecordColumnKind::Choice,
                              {QStringLiteral("host"), QStringLiteral("guest")},
                              QStringLiteral("Role"),
                              {QStringLiteral("Moderator"), QStringLiteral("Gast")}},
                             {QStringLiteral("Anteil"), RecordColumnKind::Text, {}},
                             {QStringLiteral("Gebühr"), RecordColumnKind::Text, {}}});
        m_table->bind(m_shares, members());
        QCOMPARE(view()->item(0, 0)->text(), QStringLiteral("Moderator"));
        QCOMPARE(view()->item(1, 0)->text(), QStringLiteral("eigene Rolle"));
        view()->item(1, 0)->setText(QStringLiteral("Gast"));
        QCOMPARE(m_shares[1].Name, "guest");
        view()->item(0, 0)->setText(QStringLiteral("Moderator"));
        QCOMPARE(m_shares[0].Name, "host");
    }
};

QTEST_MAIN(RecordTableTest)
#include "record_table_test.moc"
