#pragma once

#include "DiagramFixtures.h"
#include "support/RadialControllerParts.h"

#include "Space_Atlas/diagram/DiagramCollection.h"
#include "Space_Atlas/diagram/DiagramHintPanel.h"
#include "Space_Atlas/diagram/DiagramItemCommands.h"
#include "Space_Atlas/diagram/SectorItem.h"
#include "platform/Sound.h"

#include <QPointF>
#include <QString>
#include <QStringList>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <vector>

// Records the modified-click commands with the item each was given.
class RecordingCommands final : public DiagramItemCommands {
public:
    QStringList calls;
    std::vector<SectorItem> items;

    void openFileItemsInFinder(const std::vector<SectorItem>& given) override { record("reveal", given); }
    void openQuickLookInFinder(const SectorItem& item) override { record("quicklook", { item }); }
    void openItemInfoInFinder(const std::vector<SectorItem>& given) override { record("info", given); }

private:
    void record(const char* call, const std::vector<SectorItem>& given)
    {
        calls << call;
        items.insert(items.end(), given.begin(), given.end());
    }
};

// A collection that answers every call with nothing done; cases override what they watch.
class IdleCollection : public DiagramCollection {
public:
    bool isReviewWindowVisible() const override { return false; }
    void setIsDragging(bool) override { }
    std::vector<ItemRef> selectedListItems() const override { return {}; }
    void addItemsToCollection(const std::vector<ItemRef>&) override { }
    void removeFromCollectionItems(const std::vector<ItemRef>&) override { }
};

class FakeCollection final : public IdleCollection {
public:
    bool reviewVisible = false;
    bool itemsToChange = false;
    int moves = 0;
    std::vector<bool> dragging;

    bool isReviewWindowVisible() const override { return reviewVisible; }
    void setIsDragging(bool value) override { dragging.push_back(value); }
    // The rows selected in the visible list while it has items to change.
    std::vector<ItemRef> listSelection;
    std::vector<ItemRef> selectedListItems() const override
    {
        return itemsToChange ? listSelection : std::vector<ItemRef>();
    }
    // Each collect (true) and release is counted and told.
    std::function<void(bool add, const std::vector<ItemRef>& items)> collected;
    void addItemsToCollection(const std::vector<ItemRef>& items) override { changed(true, items); }
    void removeFromCollectionItems(const std::vector<ItemRef>& items) override { changed(false, items); }

private:
    void changed(bool add, const std::vector<ItemRef>& items)
    {
        ++moves;
        if (collected)
            collected(add, items);
    }
};

class RecordingHintPanel final : public DiagramHintPanel {
public:
    int shown = 0;
    int hidden = 0;

    void ShowToolTipforItem(const SectorItem&, QPoint, float) override { ++shown; }
    void hidePanel() override { ++hidden; }
};

// Sounds go to a list while the sink is installed.
class RecordingSoundSink final : public platform::SoundSink {
public:
    QStringList played;
    void play(const QString& name) override { played << name; }
};

struct InstalledSoundSink {
    std::shared_ptr<RecordingSoundSink> sink = std::make_shared<RecordingSoundSink>();
    std::shared_ptr<platform::SoundSink> previous = platform::Sound::setSink(sink);
    ~InstalledSoundSink() { platform::Sound::setSink(previous); }
    const QStringList& played() const { return sink->played; }
};

// The diagram harness with an 800 x 600 geometry (centre (400, 300), radius 285) and every
// collaborator the pointer talks to.
struct PointerHarness : DiagramHarness {
    std::shared_ptr<RecordingCommands> commands = std::make_shared<RecordingCommands>();
    std::shared_ptr<FakeCollection> collection = std::make_shared<FakeCollection>();
    std::shared_ptr<RecordingHintPanel> hints = std::make_shared<RecordingHintPanel>();
    bool playSound = true;

    PointerHarness()
    {
        controller->scene().setBounds(QRectF(0, 0, 800, 600));
        commandsOf(*controller).setItemCommands(commands);
        collectingOf(*controller).setCollection(collection);
        hintOf(*controller).setPanel(hints);
        hintOf(*controller).setPlaySoundSetting([this] { return playSound; });
    }

    // The point at fraction f of the turn (clockwise from straight up before any rotation)
    // and `radius` points from the centre.
    static QPointF at(double f, double radius)
    {
        const double theta = std::numbers::pi / 2 - 2 * std::numbers::pi * f;
        return QPointF(400 + radius * std::cos(theta), 300 - radius * std::sin(theta));
    }
};
