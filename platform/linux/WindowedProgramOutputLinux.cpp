#include "platform/WindowedProgramOutput.h"

#include <cstdio>

void PrintFromWindowedProgram(const QString &text)
{
    std::fputs(text.toUtf8().constData(), stdout);
    std::fflush(stdout);
}
