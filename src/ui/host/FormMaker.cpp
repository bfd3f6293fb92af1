/*
 * Gives a newly made window the design font family unless one is already set, and makes each of
 * its existing labels show plain text.
 */
#include "ui/host/FormMaker.h"

#include <QFont>
#include <QLabel>

namespace kv {

void GiveDesignFont(QWidget* window) {
    // A family set explicitly shows as a bit in the font's resolve mask; a window with one keeps
    // its family.
    if (window->font().resolveMask() & QFont::FamilyResolved) return;
    QFont f = window->font();
    f.setFamily(QStringLiteral("MS Sans Serif"));
    window->setFont(f);
}

void ShowLabelsPlain(QWidget* window) {
    for (QLabel* l : window->findChildren<QLabel*>()) l->setTextFormat(Qt::PlainText);
}

}  // namespace kv
