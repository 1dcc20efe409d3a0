#pragma once

#include "cleanup/engine/CleanupTarget.h"

#include <QString>

// The short texts that tell people about a target and its figures, in the user's language.

// A drive's description, or "Folder" in the user's language.
QString DeviceText(const CleanupTarget &target);

// "1 file", "3 files"; "1 folder", "3 folders": a count with its word in the user's language.
QString FileCountText(qint64 count);
QString FolderCountText(qint64 count);

// How a text gives sizes: rounded on the screen ("1.5 MB"), exact in a file that is kept
// ("1,512,301 bytes").
enum class SizeForm { Rounded, Exact };
QString SizeText(qint64 bytes, SizeForm form);

// One line of figures for a target: what was (or would be) removed, what could not be, or why
// the target could not be cleaned at all.
QString CleanupFiguresText(const CleanupTarget &target, bool dryRun = false,
                           SizeForm sizes = SizeForm::Rounded);

// The count that picks a counted word's plural form: past what the translation's plural rules
// take, the number itself is still shown whole.
int PluralCount(qint64 count);
