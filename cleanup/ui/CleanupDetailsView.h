#pragma once

#include "cleanup/engine/CleanupTarget.h"

#include <QDateTime>
#include <QList>
#include <QWidget>
#include <memory>

class CleanupDetailsModel;
class QComboBox;
class QLabel;
class QPushButton;
class QTreeView;

// Every entry a cleanup removed (or would remove) and every one it could not, target by
// target: a choice of target, its figures, and a list view over the details model that stays
// quick with millions of entries. "Save as text…" writes the details of every target.
class CleanupDetailsView : public QWidget
{
    Q_OBJECT

public:
    explicit CleanupDetailsView(QWidget *parent = nullptr);
    ~CleanupDetailsView() override;

    // ran: when the cleanup ran, which the name "Save as text…" suggests carries.
    void setTargets(const QList<CleanupTarget> &targets, bool dryRun = false,
                    const QDateTime &ran = QDateTime::currentDateTime());
    // Writes the details to a file; false, with the system's reason in error, when it cannot.
    bool saveAsText(const QString &fileName, QString *error = nullptr) const;

protected:
    // Fits the columns again whenever the list gets a new width.
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void OnTargetChosen(int index);
    void OnSaveAsText();

private:
    // The size and result columns take the width of their longest text, up to a share of the
    // list; past it a text gives way to "…", its tool tip holding it whole. The path column
    // takes the rest.
    void measureColumns();
    void fitColumns();
    // "Brisklo cleanup 2026-12-16 0912.txt"
    QString suggestedFileName() const;

    QList<CleanupTarget> targets;
    bool dryRun = false;
    QDateTime ran;
    QComboBox *targetChoice;
    QLabel *figures;
    QTreeView *entries;
    QPushButton *saveButton;
    std::unique_ptr<CleanupDetailsModel> model;
    QList<int> textWidths; // of the shown target's fitted columns
};
