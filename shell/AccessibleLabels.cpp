/*
 * Gives rich-text labels their own accessibility object through a factory that Qt asks for each
 * widget's interface. PlainText supplies the name, while the role, the action list and the press
 * itself all depend on WholeLink, so they agree with each other. The answers are worked out from
 * the label's current text on every query and nothing is cached, so a label whose text changes
 * needs no update here.
 */
#include "shell/AccessibleLabels.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QTextBlock>
#include <QTextDocument>

#include <optional>

namespace {

bool ShowsRichText(const QLabel &label)
{
    // AutoText leaves the choice to Qt's guess from the text, so the same guess is made here.
    return label.textFormat() == Qt::RichText ||
           (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
}

// The label's text as it reads, without the pictures, blanks run together.
QString PlainText(const QLabel &label)
{
    if (!ShowsRichText(label))
        return label.text();
    QTextDocument document;
    document.setHtml(label.text());
    QString text = document.toPlainText();
    // Each picture leaves this one character in the plain text; it goes before the blanks are run
    // together, so that those around it collapse too.
    text.remove(QChar::ObjectReplacementCharacter);
    return text.simplified();
}

// The address of the one link that makes up the whole of the label's text, if it is one.
std::optional<QString> WholeLink(const QLabel &label)
{
    // A link the keyboard cannot reach is not offered as one.
    if (!(label.textInteractionFlags() & Qt::LinksAccessibleByKeyboard) || !ShowsRichText(label))
        return std::nullopt;
    QTextDocument document;
    document.setHtml(label.text());
    std::optional<QString> address;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // A fragment is a run of one format, so a link with a bold word comes in several parts,
        // which must share one address. Text outside the link, as in a linked "All" followed by a
        // plain "files", or a second address means that the label is no single link.
        for (auto part = block.begin(); !part.atEnd(); ++part) {
            const QTextFragment fragment = part.fragment();
            if (fragment.text().trimmed().isEmpty())
                continue;
            const QTextCharFormat format = fragment.charFormat();
            if (!format.isAnchor() || (address && *address != format.anchorHref()))
                return std::nullopt;
            address = format.anchorHref();
        }
    }
    // Still empty when the label holds nothing but blanks.
    return address;
}

class AccessibleLabel : public QAccessibleWidget
{
public:
    explicit AccessibleLabel(QLabel *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {}

    QAccessible::Role role() const override
    {
        return WholeLink(label()) ? QAccessible::Link : QAccessible::StaticText;
    }

    QString text(QAccessible::Text which) const override
    {
        // A name set explicitly on the label wins over the one derived from its text.
        if (which == QAccessible::Name && label().accessibleName().isEmpty())
            return PlainText(label());
        return QAccessibleWidget::text(which);
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (WholeLink(label()))
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString &name) override
    {
        const std::optional<QString> address = WholeLink(label());
        // The signal is the one a click on the link emits, so the label's existing handlers serve
        // both.
        if (address && name == pressAction())
            emit label().linkActivated(*address);
        else
            QAccessibleWidget::doAction(name);
    }

private:
    // The cast holds because LabelFactory passes in nothing but a QLabel.
    QLabel &label() const { return *static_cast<QLabel *>(widget()); }
};

// Labels of rich text: the others, and those that name a field, keep Qt's view.
QAccessibleInterface *LabelFactory(const QString &className, QObject *object)
{
    auto *label = qobject_cast<QLabel *>(object);
    // Qt tries the class names from the object's own class up through its bases, so a subclass of
    // QLabel gets here under the base's name. Null leaves the object to other factories or Qt's
    // default.
    if (className != QLatin1String("QLabel") || !label || label->buddy() || !ShowsRichText(*label))
        return nullptr;
    return new AccessibleLabel(label);
}

} // namespace

void AccessibleLabels::install()
{
    static bool installed = false;
    if (!installed)
        QAccessible::installFactory(LabelFactory);
    installed = true;
}
