/*
 * Maps identifiers to builder functions for one table, stored in a child object of that table.
 * registerCellView creates the child on first use; makeView looks up a builder there, runs it and
 * names the result, and does not create the child when it is absent.
 */
#include "VLCocoaPackage/TableCellViews.h"

#include <QHash>

namespace TableCellViews {

namespace {

// The table's registrations, kept as a child so they go with the table.
class Registrations : public QObject {
public:
    explicit Registrations(QObject* table)
        : QObject(table)
    {
        setObjectName(name());
    }
    static QString name() { return QStringLiteral("VLCellViewRegistrations"); }
    QHash<QString, CellViewBuilder> builders;
};

Registrations* registrations(QAbstractItemView* table, bool create)
{
    if (!table)
        return nullptr;
    for (QObject* child : table->children()) {
        // The cast has no type check, so another child of the table must not use this object name.
        if (child->objectName() == Registrations::name())
            return static_cast<Registrations*>(child);
    }
    return create ? new Registrations(table) : nullptr;
}

} // namespace

void registerCellView(QAbstractItemView* table, const QString& identifier, CellViewBuilder builder)
{
    if (Registrations* registered = registrations(table, true))
        registered->builders.insert(identifier, std::move(builder));
}

QWidget* makeView(QAbstractItemView* table, const QString& identifier)
{
    Registrations* registered = registrations(table, false);
    if (!registered)
        return nullptr;
    // value() gives an empty function for an unknown identifier, so that case and a null builder
    // both end in the null return below.
    const CellViewBuilder builder = registered->builders.value(identifier);
    if (!builder)
        return nullptr;
    QWidget* view = builder();
    if (view)
        view->setObjectName(identifier);
    return view;
}

} // namespace TableCellViews
