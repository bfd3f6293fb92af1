#pragma once
// A label that takes a click: a left button pressed and released over it runs `click`.
#include <QLabel>
#include <QMouseEvent>
#include <functional>

namespace kv {

class ClickLabel : public QLabel {
public:
    explicit ClickLabel(QWidget* parent = nullptr, const QString& name = {}, const QString& text = {}) : QLabel(text, parent) {
        setObjectName(name);
        setTextFormat(Qt::PlainText);
    }
    std::function<void()> click;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override {
        const bool over = rect().contains(e->position().toPoint());
        if (e->button() == Qt::LeftButton && over && click) {
            click();
        } else if (e->button() == Qt::LeftButton && !over) {
            // Pressed here and let go elsewhere: a click of nothing, not even of what holds the
            // label (a row whose click would take the release at its own place for one).
            e->accept();
        } else {
            QLabel::mouseReleaseEvent(e);
        }
    }
};

}  // namespace kv
