/*
 * Marks a line edit as wrong through a dynamic "invalid" property, which the style sheet rule
 * matches, and keeps the box's own tooltip aside so it can be restored.
 */
#include "fieldmark.h"

#include <QLineEdit>
#include <QStyle>

QString markedFieldStyle()
{
    return QStringLiteral("QLineEdit[invalid=\"true\"] { background: #ffd6d6; border: 1px solid #c00000; }");
}

void markField(QLineEdit *box, const QString &why)
{
    const bool invalid = !why.isEmpty();
    if (box->property("invalid").toBool() == invalid && box->toolTip() == why)
        return;
    // The first call stores the box's own tooltip, so a later clear gives that tooltip back.
    if (!box->property("plainToolTip").isValid())
        box->setProperty("plainToolTip", box->toolTip());
    box->setProperty("invalid", invalid);
    box->setToolTip(invalid ? why : box->property("plainToolTip").toString());
    // Unpolish and polish make the style re-read the changed property.
    box->style()->unpolish(box);
    box->style()->polish(box);
}
