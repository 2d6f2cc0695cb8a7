#pragma once

#include "catalogue/birthhour.h"
#include "places/atlasloader.h"

#include <QDialog>

#include <memory>
#include <optional>

class QComboBox;
class QCompleter;
class QLabel;
class QPushButton;
class QScrollArea;
class QStandardItemModel;
class QTimeEdit;
class QTimer;

// Asks for the hour and place of birth, to tell the sign of a date on which
// the Sun changed sign. Keeps nothing: what it was told lives only as long as
// the dialog, and the caller reads it with birthHour() once it was accepted.
// The places come from an atlas built off the window's thread (the caller's,
// kept for the next time, or the dialog's own); typing never waits for it.
class BirthHourDialog : public QDialog
{
    Q_OBJECT

public:
    explicit BirthHourDialog(int year, int month, int day, QWidget *parent = nullptr,
                             modRomanAstrology::AtlasLoader *atlas = nullptr);
    ~BirthHourDialog() override;

    // The hour and place given last for the same reading, offered again.
    void offer(const modRomanAstrology::BirthHour &last);

    modRomanAstrology::BirthHour birthHour() const; // what was chosen; meaningful once accepted

    void accept() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void createFields();
    void createPlaceBox();
    void createMessage();
    void createButtons();
    void createLayout();
    void startOnTheComputersZone();

    void lookForTheAtlas();
    // The atlas has arrived: the box's own list, its length, and what was typed so far.
    void atlasArrived();
    void offerCompletions(const QString &typed);
    void showZoneOf(const QString &typed);
    void refuse(const QString &sentence, QWidget *field);
    void fitToScreen();

    int year;
    int month;
    int day;
    std::unique_ptr<modRomanAstrology::AtlasLoader> ownAtlas;
    modRomanAstrology::AtlasLoader *atlas = nullptr;
    modRomanAstrology::BirthHour chosen;

    QWidget *client = nullptr;
    QScrollArea *scroller = nullptr;
    QSize fittedSize; // the dialog's own size on this screen
    QLabel *lblTime = nullptr;
    QTimeEdit *txtTimeOfBirth = nullptr;
    QLabel *lblPlace = nullptr;
    QComboBox *cboPlaceOfBirth = nullptr;
    QLabel *lblZone = nullptr;
    QLabel *lblMessage = nullptr;
    QPushButton *cmdShowSign = nullptr;
    QPushButton *cmdCancel = nullptr;
    QCompleter *completer = nullptr;
    QStandardItemModel *completions = nullptr;
    QTimer *waitForAtlas = nullptr;
};
