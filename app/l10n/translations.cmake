# SPDX-FileCopyrightText: 2026 Velanto contributors
# SPDX-License-Identifier: MIT

# The text tables: one Qt Linguist file per language, compiled to .qm and embedded under ":/i18n/".
set(VELANTO_TS_FILES)
foreach(lang de en es fr it ja tr zh)
    list(APPEND VELANTO_TS_FILES ${CMAKE_CURRENT_SOURCE_DIR}/l10n/translations/velanto_${lang}.ts)
endforeach()
set_source_files_properties(${VELANTO_TS_FILES} PROPERTIES OUTPUT_LOCATION ${CMAKE_CURRENT_BINARY_DIR}/i18n)

# "update_translations" refreshes the .ts files from the texts in AppLocalizations.cpp.
qt_add_lupdate(app
    TS_FILES ${VELANTO_TS_FILES}
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/l10n/AppLocalizations.cpp
    OPTIONS -locations none -no-obsolete)
qt_add_lrelease(app
    TS_FILES ${VELANTO_TS_FILES}
    QM_FILES_OUTPUT_VARIABLE VELANTO_QM_FILES)
# Uncompressed, so a translator reads its table in place instead of unpacking a copy per table object.
qt_add_resources(app app_translations
    PREFIX "/i18n"
    BASE ${CMAKE_CURRENT_BINARY_DIR}/i18n
    OPTIONS --no-compress
    FILES ${VELANTO_QM_FILES})
