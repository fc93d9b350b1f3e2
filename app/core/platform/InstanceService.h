// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QObject>
#include <functional>

namespace velanto {

// What the running main process reports to a script or a panel applet.
struct InstanceState {
    bool showing = false; // the fullscreen show is on
    bool paused = false;  // automatic activation is paused
    bool operator==(const InstanceState&) const = default;
};

// What a second start, a key binding or a script may ask of the running main process.
struct InstanceActions {
    std::function<void()> showPreview;
    std::function<void()> showSettings;
    std::function<void()> startShow;
    std::function<void()> stopShow;
    std::function<void()> pause;
    std::function<void()> resume;
    std::function<void()> quit;
    std::function<void()> hidePainting;    // the painting on the wall, for good
    std::function<void()> toggleFavourite; // of the painting on the wall
    std::function<void()> showAbout;       // the preview with the painting's story
    std::function<InstanceState()> state;
};

// What a second start hands on to the running instance: nothing for a start into the tray.
enum class InstanceRequest { none, showPreview, startShow };

// Publishes the running main process on the session bus (name app.velanto.Velanto, object /app/velanto/Velanto,
// interface app.velanto.Velanto1), so that a second start, a key binding or a script can reach it; the bus's own
// rules keep other users out. On Windows, which has no session bus, a named pipe of the user takes the same
// method names. Requests that arrive before setReady() wait for it and then run in order. Where neither can be
// had it publishes nothing and says so in a warning. When another process holds the bus name, this one waits in
// the bus's queue for it and takes it as soon as that process lets go.
class InstanceService : public QObject {
    Q_OBJECT
public:
    static const QString busName;
    static const QString objectPath;
    static const QString interfaceName;

    explicit InstanceService(InstanceActions actions, QObject* parent = nullptr);
    ~InstanceService() override;

    // Asks for the bus name (a newer instance may take it over); false when the bus cannot be asked.
    bool publish();
    bool isPublished() const { return _published; }
    // The name is this process's now (not only asked for and waiting in the queue).
    bool ownsName() const { return _ownsName; }
    void setReady();
    // To be called whenever the state may have changed; listeners on the bus hear of real changes only.
    void refresh();

    InstanceState state() const { return _state; }

    enum class Action {
        showPreview,
        showSettings,
        startShow,
        stopShow,
        pause,
        resume,
        quit,
        hidePainting,
        toggleFavourite,
        showAbout,
    };
    // What the bus adaptor calls for each method.
    void request(Action action);

private:
    friend class BusNameWatch;

    void _run(Action action);
    // The bus said the name became ours, or went to another process.
    void _setOwnsName(bool owns);
    // Tells the bus which properties changed.
    void _announce(const InstanceState& before);
    // Gives the bus name back.
    void _withdraw();

    InstanceActions _actions;
    InstanceState _state;
    QList<Action> _waiting;
    bool _ready = false;
    bool _published = false;
    bool _ownsName = false;
};

// The second start's side: hands `request` to the running instance and waits briefly for its answer. True when
// it was delivered (or there was nothing to deliver); false, with a warning, when the instance is out of reach.
bool askRunningInstance(InstanceRequest request);

} // namespace velanto
