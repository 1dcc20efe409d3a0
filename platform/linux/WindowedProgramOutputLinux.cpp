#include "platform/WindowedProgramOutput.h"

#include <cstdio>

void PrintFromWindowedProgram(const QString &text)
{
    // Nowhere is left to tell a failure to.
    (void)std::fputs(text.toUtf8().constData(), stdout);
    (void)std::fflush(stdout);
}
