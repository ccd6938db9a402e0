#pragma once

#include <QAbstractItemView>
#include <QString>
#include <QWidget>

#include <functional>

// Cell views tied to a table by their type name, which serves as both the name of the
// code that builds the view and the view's identifier (its object name). There are no
// interface files here: a registered type's view is built by its own constructor.
namespace TableCellViews {

using CellViewBuilder = std::function<QWidget*()>;

// The plain class name of T, without namespaces.
template <typename T> QString typeName()
{
    const QString name = QString::fromLatin1(T::staticMetaObject.className());
    const qsizetype separator = name.lastIndexOf(QLatin1String("::"));
    return separator < 0 ? name : name.mid(separator + 2);
}

// Registers `builder` under `identifier`; a null builder registers the identifier with
// nothing to build, so views are then only ever created directly.
void registerCellView(QAbstractItemView* table, const QString& identifier, CellViewBuilder builder);
// A new view built by the registration of `identifier`, named after it; null when the
// identifier has no builder.
QWidget* makeView(QAbstractItemView* table, const QString& identifier);

template <typename... Types> void registerNibsForCellTypes(QAbstractItemView* table)
{
    (registerCellView(table, typeName<Types>(), [] { return static_cast<QWidget*>(new Types); }), ...);
}

// A view of type T made by the table's registration, or null (also when the registration
// made a view of another type).
template <typename T> T* makeCellViewOfType(QAbstractItemView* table)
{
    QWidget* view = makeView(table, typeName<T>());
    T* typed = qobject_cast<T*>(view);
    if (!typed)
        delete view;
    return typed;
}

// As makeCellViewOfType; without a registration, a new view of type T named after it.
template <typename T> T* makeOrCreateCellViewOfType(QAbstractItemView* table)
{
    if (T* view = makeCellViewOfType<T>(table))
        return view;
    auto* view = new T;
    view->setObjectName(typeName<T>());
    return view;
}

} // namespace TableCellViews
