// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#include "collections/MeteredConnection.h"

#include <QPromise>

namespace velanto {

MeteredCheck systemMeteredCheck() {
    return [] {
        QPromise<bool> answer;
        answer.start();
        answer.addResult(false);
        answer.finish();
        return answer.future();
    };
}

} // namespace velanto
