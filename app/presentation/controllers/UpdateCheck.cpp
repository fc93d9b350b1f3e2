// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "presentation/controllers/UpdateCheck.h"

#include "core/platform/AsyncResult.h"
#include "core/update/UpdateService.h"

#include <QPromise>

namespace velanto {

UpdateCheck::UpdateCheck(std::unique_ptr<UpdateService> service, QObject* parent)
    : QObject(parent), _service(std::move(service)) {}

UpdateCheck::~UpdateCheck() = default;

QFuture<std::optional<UpdateInfo>> UpdateCheck::check() {
    if (!_service || _disposed || _isChecking) {
        return QtFuture::makeReadyFuture(_availableUpdate);
    }
    _isChecking = true;
    emit changed();
    auto done = std::make_shared<QPromise<std::optional<UpdateInfo>>>();
    done->start();
    whenFinished(_service->checkWithOutcome(), this, [this, done](std::optional<UpdateCheckOutcome> result) {
        _isChecking = false;
        _hasChecked = true;
        _lastCheckFailed = !result || result->failed;
        if (!_lastCheckFailed) {
            _availableUpdate = result->update;
        }
        emit changed();
        done->addResult(_availableUpdate);
        done->finish();
    });
    return done->future();
}

void UpdateCheck::dispose() {
    _disposed = true;
    if (_service) {
        _service->dispose();
    }
}

} // namespace velanto
