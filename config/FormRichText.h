#pragma once

class QFont;
class QLabel;
class QString;

// The rich texts of the dialogs. Forms and translations hold their words alone; the markup that
// makes them a heading or a link is added here, drawn in the font the dialogs' rich texts have
// always had.
namespace FormRichText {

// The Windows dialog font, in which the dialogs' rich texts are drawn.
QFont font();
// Makes the label the band at the top of a dialog: the picture, then the label's own text as
// the title, in large dark blue letters.
void makeHeading(QLabel &label, const QString &picture);
// Shows the text as one link that makes up the whole label, like "Select all".
void setLink(QLabel &label, const QString &text);

} // namespace FormRichText
