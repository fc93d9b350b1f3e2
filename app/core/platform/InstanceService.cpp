// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "core/platform/InstanceService.h"

#include "core/diagnostics/Logging.h"

namespace velanto {

const QString InstanceService::busName = QStringLiteral("app.velanto.Velanto");
const QString InstanceService::objectPath = QStringLiteral("/app/velanto/Velanto");
const QString InstanceService::interfaceName = QStringLiteral("app.velanto.Velanto1");

namespace {

const char* actionName(InstanceService::Action action) {
    switch (action) {
    case InstanceService::Action::showPreview:
        return "ShowPreview";
    case InstanceService::Action::showSettings:
        return "ShowSettings";
    case InstanceService::Action::startShow:
        return "StartShow";
    case InstanceService::Action::stopShow:
        return "StopShow";
    case InstanceService::Action::pause:
        return "Pause";
    case InstanceService::Action::resume:
        return "Resume";
    case InstanceService::Action::quit:
        return "Quit";
    case InstanceService::Action::hidePainting:
        return "HidePainting";
    case InstanceService::Action::toggleFavourite:
        return "ToggleFavourite";
    case InstanceService::Action::showAbout:
        return "ShowAbout";
    }
    return "?";
}

} // namespace

InstanceService::InstanceService(InstanceActions actions, QObject* parent)
    : QObject(parent), _actions(std::move(actions)) {
    if (_actions.state) {
        _state = _actions.state();
    }
}

InstanceService::~InstanceService() {
    _withdraw();
}

void InstanceService::setReady() {
    if (_ready) {
        return;
    }
    _ready = true;
    refresh();
    const QList<Action> waiting = std::exchange(_waiting, {});
    for (const Action action : waiting) {
        request(action);
    }
}

void InstanceService::refresh() {
    if (!_actions.state) {
        return;
    }
    const InstanceState now = _actions.state();
    if (now == _state) {
        return;
    }
    const InstanceState before = std::exchange(_state, now);
    _announce(before);
}

void InstanceService::request(Action action) {
    qCDebug(lcInstance) << "asked to" << actionName(action) << (_ready ? "" : "(once start-up has finished)");
    if (!_ready) {
        _waiting.append(action);
        return;
    }
    // After the reply has gone out: Quit ends the process, and the caller should still hear that it arrived.
    QMetaObject::invokeMethod(
        this, [this, action] { _run(action); }, Qt::QueuedConnection);
}

void InstanceService::_run(Action action) {
    const std::function<void()>* call = nullptr;
    switch (action) {
    case Action::showPreview:
        call = &_actions.showPreview;
        break;
    case Action::showSettings:
        call = &_actions.showSettings;
        break;
    case Action::startShow:
        call = &_actions.startShow;
        break;
    case Action::stopShow:
        call = &_actions.stopShow;
        break;
    case Action::pause:
        call = &_actions.pause;
        break;
    case Action::resume:
        call = &_actions.resume;
        break;
    case Action::quit:
        call = &_actions.quit;
        break;
    case Action::hidePainting:
        call = &_actions.hidePainting;
        break;
    case Action::toggleFavourite:
        call = &_actions.toggleFavourite;
        break;
    case Action::showAbout:
        call = &_actions.showAbout;
        break;
    }
    if (call && *call) {
        (*call)();
    }
}

} // namespace velanto
