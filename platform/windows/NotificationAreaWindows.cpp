#include "platform/NotificationArea.h"

// The taskbar's notification area is always there; when Explorer restarts, Qt puts the icon
// back by itself.
class NotificationArea::Watch
{};

NotificationArea::NotificationArea(QObject *parent)
    : QObject(parent)
    , watch(std::make_unique<Watch>())
{}

NotificationArea::~NotificationArea() = default;

bool NotificationArea::showsStatusNotifierItems() const
{
    return false;
}

bool NotificationArea::isGone() const
{
    return false;
}

// The taskbar shows a balloon's text as it is.
QString NotificationArea::messageBody(const QString &plainText) const
{
    return plainText;
}
