// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT

// Carries a version block for the directory tests to read; it is never run.
int main() {
    return 0;
}
