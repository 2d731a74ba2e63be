/*
 * Gives Qt accessible objects for the runtime's widgets and reports name changes to screen
 * readers. Qt calls accessibleFor with an object, and the widget's FormView or ControlView base
 * decides which class wraps it. Windows and frames filter their children through isDecoration, and
 * accessibleNameChanged uses the same test, so the tree and the events agree on what is
 * decoration.
 */
#include "hosts/qt/accessibility.h"

#include "forms_runtime/form.h"
#include "forms_runtime/spoken_role.h"
#include "hosts/qt/conversions.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPushButton>
#include <QWidget>

namespace forms::qt {

namespace {
QAccessible::Role roleOf(const Control& control)
{
    switch (spokenRole(control)) {
    case SpokenRole::Button: return QAccessible::Button;
    case SpokenRole::Group: return QAccessible::Grouping;
    case SpokenRole::Text: return QAccessible::StaticText;
    case SpokenRole::Graphic: break;
    }
    return QAccessible::Graphic;
}

// The casts go sideways from QWidget to a second base class of the same object. A widget with
// neither base is not decoration, so it stays in the tree.
bool isDecoration(const QWidget* widget)
{
    if (auto* view = dynamic_cast<const ControlView*>(widget)) return view->control().accessibleName().empty();
    return dynamic_cast<const DrawnMark*>(widget) != nullptr;
}

// A container (a window, a frame) that lists only the children a screen reader should meet.
class Container : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    // The list is rebuilt on each call, so counts and indexes follow names as they change; an
    // index kept from before a change may mean another child.
    int childCount() const override { return int(spokenChildren().size()); }
    QAccessibleInterface* child(int index) const override
    {
        QList<QWidget*> children = spokenChildren();
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // An interface may have no object behind it; -1 is Qt's answer for something that is not a
        // child.
        if (!child || !child->object()) return -1;
        return int(spokenChildren().indexOf(qobject_cast<QWidget*>(child->object())));
    }

private:
    QList<QWidget*> spokenChildren() const
    {
        QList<QWidget*> result;
        for (QObject* object : widget()->children()) {
            auto* w = qobject_cast<QWidget*>(object);
            // A dialog can be a QObject child of this widget and still be a window of its own, so
            // it is not listed here.
            if (w && !w->isWindow() && !isDecoration(w)) result.push_back(w);
        }
        return result;
    }
};

class WindowAccessible : public Container {
public:
    explicit WindowAccessible(QWidget* window) : Container(window, QAccessible::Window) {}

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name) return Container::text(t);
        // The cast needs no check because accessibleFor builds this class for FormView widgets
        // alone. A form without a name falls back to Qt's own text for the window.
        const std::string& name = dynamic_cast<const FormView*>(widget())->form().accessibleName();
        return name.empty() ? Container::text(t) : toQString(name);
    }
};

// Frames hold controls, so they list them as a window does.
class FrameAccessible : public Container {
public:
    // The frame must be a ControlView, which accessibleFor has tested before constructing this.
    explicit FrameAccessible(QWidget* frame)
        : Container(frame, QAccessible::Grouping), control_(dynamic_cast<ControlView*>(frame)->control())
    {
    }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? toQString(control_.accessibleName()) : Container::text(t);
    }

private:
    const Control& control_;
};

// The name is asked of the control each time, so a counter is read as it stands now.
class ControlAccessible : public QAccessibleWidget {
public:
    // The role is worked out once, here, unlike the name, which is read at each request.
    explicit ControlAccessible(QWidget* widget, const Control& control)
        : QAccessibleWidget(widget, roleOf(control)), control_(control)
    {
        // A real button is pressed by a screen reader's action as by a click.
        if (qobject_cast<QPushButton*>(widget)) addControllingSignal(QStringLiteral("clicked()"));
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? toQString(control_.accessibleName()) : QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        if (qobject_cast<QPushButton*>(widget())) return {pressAction()};
        return QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        // click() does nothing on a disabled button, so the action obeys the same limit as the
        // mouse.
        if (auto* button = qobject_cast<QPushButton*>(widget()); button && action == pressAction())
            button->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    const Control& control_;
};

// Returning nullptr leaves the object to Qt's other factories. Qt takes ownership of the interface
// returned.
QAccessibleInterface* accessibleFor(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    if (dynamic_cast<FormView*>(widget)) return new WindowAccessible(widget);
    if (auto* view = dynamic_cast<ControlView*>(widget)) {
        if (view->control().kind() == ControlKind::Frame) return new FrameAccessible(widget);
        return new ControlAccessible(widget, view->control());
    }
    return nullptr;
}
}  // namespace

void installAccessibility()
{
    // The static's initialiser runs once, on the first call, so later calls install nothing.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFor);
        return true;
    }();
    (void)installed;
}

// Call it after the control has its new name, since isDecoration reads the current one. Going from
// "" to "5" sends ObjectCreated and then NameChanged; from "5" to "" sends ObjectDestroyed alone;
// from "5" to "6" sends NameChanged alone.
void accessibleNameChanged(QWidget& widget)
{
    auto* view = dynamic_cast<ControlView*>(&widget);
    if (!view) return;
    bool decoration = isDecoration(&widget);
    if (decoration != view->passedOver()) {
        view->setPassedOver(decoration);
        QAccessibleEvent event(&widget, decoration ? QAccessible::ObjectDestroyed : QAccessible::ObjectCreated);
        QAccessible::updateAccessibility(&event);
    }
    if (decoration) return;
    QAccessibleEvent event(&widget, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

}  // namespace forms::qt
