// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>
#include <optional>

namespace velanto {

class HostSurface;
class MethodMessenger;

// The library's entry, called by the host once its window exists and before its event loop runs.
// `arguments` are the command-line arguments without the program path; `messenger` carries the named
// channels to the host; `host` is the host's top-level window. Returns an exit code when the process is to
// end at once, or nullopt to go on with the event loop (the application then ends the process itself).
std::optional<int> velantoAppMain(const QStringList& arguments, MethodMessenger& messenger, HostSurface& host);

} // namespace velanto
