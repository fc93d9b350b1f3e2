// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include "core/update/UpdateInfo.h"

#include <QFuture>
#include <QObject>
#include <memory>
#include <optional>

namespace velanto {

class UpdateService;

// The state of the update check that the screens show: the last answer, whether a check runs and whether one has
// finished. Without a service (the smoke test) nothing is ever checked.
class UpdateCheck : public QObject {
    Q_OBJECT
public:
    explicit UpdateCheck(std::unique_ptr<UpdateService> service, QObject* parent = nullptr);
    ~UpdateCheck() override;

    // The newer release of the last successful check, or none.
    std::optional<UpdateInfo> availableUpdate() const { return _availableUpdate; }
    bool isChecking() const { return _isChecking; }
    bool hasChecked() const { return _hasChecked; }
    // The last check that ended got no answer (no network, a server error, a manifest that cannot be read).
    bool lastCheckFailed() const { return _lastCheckFailed; }

    // Asks the manifest again and yields the known update afterwards. While a check runs, without a service and
    // after dispose() it yields the known update at once. A check that ends without an answer keeps the last one.
    QFuture<std::optional<UpdateInfo>> check();
    // Ends a pending check with nothing; no check runs afterwards.
    void dispose();

signals:
    // availableUpdate(), isChecking(), hasChecked() or lastCheckFailed() reads differently.
    void changed();

private:
    std::unique_ptr<UpdateService> _service;
    std::optional<UpdateInfo> _availableUpdate;
    bool _isChecking = false;
    bool _hasChecked = false;
    bool _lastCheckFailed = false;
    bool _disposed = false;
};

} // namespace velanto
