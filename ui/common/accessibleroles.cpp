#include "common/accessibleroles.h"

#include "common/clickablelabel.h"

#include <QAccessibleWidget>
#include <QLatin1StringView>

using namespace Qt::StringLiterals;

namespace {

class AccessibleLink : public QAccessibleWidget
{
public:
    explicit AccessibleLink(ClickableLabel *label)
        : QAccessibleWidget(label, QAccessible::Link)
    { }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            const QString own = widget()->accessibleName();
            return own.isEmpty() ? link()->text() : own;
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.linked = true;
        return s;
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction()) {
            if (widget()->isEnabled())
                link()->activate();
            return;
        }
        QAccessibleWidget::doAction(actionName);
    }

    QStringList keyBindingsForAction(const QString &actionName) const override
    {
        if (actionName == pressAction())
            return {u"Return"_s};
        return QAccessibleWidget::keyBindingsForAction(actionName);
    }

private:
    ClickableLabel *link() const { return static_cast<ClickableLabel *>(widget()); }
};

QAccessibleInterface *roleFactory(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (className == "ClickableLabel"_L1)
        return new AccessibleLink(static_cast<ClickableLabel *>(widget));
    // Our own windows made straight from QWidget (the exit screen): Qt would
    // call them a client area without a name. Pop-up menus and tool tips,
    // also straight from QWidget, are not windows of that kind.
    const QMetaObject *meta = object->metaObject();
    if (widget->windowType() == Qt::Window && className == QLatin1StringView(meta->className())
        && meta->superClass() == &QWidget::staticMetaObject)
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

} // namespace

void installAccessibleRoles()
{
    static const bool installed = [] {
        QAccessible::installFactory(roleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
