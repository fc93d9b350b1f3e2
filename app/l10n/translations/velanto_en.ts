<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>AppLocalizations</name>
    <message>
        <source>Add Images</source>
        <comment>addArtworkFilesButton</comment>
        <translation>Add Images</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <comment>addArtworkFolderButton</comment>
        <translation>Add Folder</translation>
    </message>
    <message>
        <source>Velanto</source>
        <comment>appTitle</comment>
        <translation>Velanto</translation>
    </message>
    <message>
        <source>Velanto v%1</source>
        <comment>appVersionLabel</comment>
        <translation>Velanto v%1</translation>
    </message>
    <message>
        <source>Gallery White</source>
        <comment>bezelMatteWhite</comment>
        <translation>Gallery White</translation>
    </message>
    <message>
        <source>Monitor Bezel (Shadow)</source>
        <comment>bezelMonitorBezel</comment>
        <translation>Monitor Bezel (Shadow)</translation>
    </message>
    <message>
        <source>Frameless</source>
        <comment>bezelNone</comment>
        <translation>Frameless</translation>
    </message>
    <message>
        <source>Natural Oak</source>
        <comment>bezelOak</comment>
        <translation>Natural Oak</translation>
    </message>
    <message>
        <source>Obsidian Black</source>
        <comment>bezelObsidianBlack</comment>
        <translation>Obsidian Black</translation>
    </message>
    <message>
        <source>Walnut</source>
        <comment>bezelWalnut</comment>
        <translation>Walnut</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <comment>checkForUpdatesButton</comment>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>Clear All</source>
        <comment>clearCustomArtworksButton</comment>
        <translation>Clear All</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>closeButton</comment>
        <translation>Close</translation>
    </message>
    <message>
        <source>Personal Collection</source>
        <comment>customArtworkMuseumLabel</comment>
        <translation>Personal Collection</translation>
    </message>
    <message>
        <source>Removed from My Artworks: %1</source>
        <comment>customArtworkRemovedStatus</comment>
        <translation>Removed from My Artworks: %1</translation>
    </message>
    <message>
        <source>No new supported images (JPG, PNG, WebP) found.</source>
        <comment>customArtworksNoneFound</comment>
        <translation>No new supported images (JPG, PNG, WebP) found.</translation>
    </message>
    <message>
        <source>Multi-Monitor Artwork Pairing</source>
        <comment>dualMonitorPairingLabel</comment>
        <translation>Multi-Monitor Artwork Pairing</translation>
    </message>
    <message>
        <source>Independent by Orientation</source>
        <comment>dualPairingIndependent</comment>
        <translation>Independent by Orientation</translation>
    </message>
    <message>
        <source>Same Artwork</source>
        <comment>dualPairingSameArtwork</comment>
        <translation>Same Artwork</translation>
    </message>
    <message>
        <source>Fills the display without distorting aspect ratio</source>
        <comment>fitModeEdgeToEdgeDesc</comment>
        <translation>Fills the display without distorting aspect ratio</translation>
    </message>
    <message>
        <source>Edge-to-Edge</source>
        <comment>fitModeEdgeToEdgeTitle</comment>
        <translation>Edge-to-Edge</translation>
    </message>
    <message>
        <source>Original ratio with mat board &amp; frame</source>
        <comment>fitModeSmartMatDesc</comment>
        <translation>Original ratio with mat board &amp; frame</translation>
    </message>
    <message>
        <source>Museum Passepartout</source>
        <comment>fitModeSmartMatTitle</comment>
        <translation>Museum Passepartout</translation>
    </message>
    <message>
        <source>%1 h</source>
        <comment>hoursCount</comment>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>Automatic idle detection is unavailable in this desktop session; you can still start Velanto manually from the tray or preview.</source>
        <comment>idleDetectionUnsupportedWarning</comment>
        <translation>Automatic idle detection is unavailable in this desktop session; you can still start Velanto manually from the tray or preview.</translation>
    </message>
    <message>
        <source>Note: If your OS locks or sleeps the display sooner than this interval, Velanto cannot activate or remain visible over the lock screen.</source>
        <comment>idleTimeoutOsSleepNote</comment>
        <translation>Note: If your OS locks or sleeps the display sooner than this interval, Velanto cannot activate or remain visible over the lock screen.</translation>
    </message>
    <message>
        <source>Dim Night (%1%)</source>
        <comment>lightLevelDimNight</comment>
        <translation>Dim Night (%1%)</translation>
    </message>
    <message>
        <source>Full Digital (100%)</source>
        <comment>lightLevelFullDigital</comment>
        <translation>Full Digital (100%)</translation>
    </message>
    <message>
        <source>Gallery Matte (%1%)</source>
        <comment>lightLevelGalleryMatte</comment>
        <translation>Gallery Matte (%1%)</translation>
    </message>
    <message>
        <source>Museum Gray</source>
        <comment>matAntiqueGray</comment>
        <translation>Museum Gray</translation>
    </message>
    <message>
        <source>Modern White</source>
        <comment>matModernWhite</comment>
        <translation>Modern White</translation>
    </message>
    <message>
        <source>No Mat</source>
        <comment>matNone</comment>
        <translation>No Mat</translation>
    </message>
    <message>
        <source>Canvas Matte Light Level:</source>
        <comment>matteLightLevelLabel</comment>
        <translation>Canvas Matte Light Level:</translation>
    </message>
    <message>
        <source>Warm Cream</source>
        <comment>matWarmCream</comment>
        <translation>Warm Cream</translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>minutesCount</comment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>All Displays (Dual/Multi)</source>
        <comment>monitorAllMonitors</comment>
        <translation>All Displays (Dual/Multi)</translation>
    </message>
    <message>
        <source>Monitor Selection</source>
        <comment>monitorModeLabel</comment>
        <translation>Monitor Selection</translation>
    </message>
    <message>
        <source>Primary Display</source>
        <comment>monitorPrimaryOnly</comment>
        <translation>Primary Display</translation>
    </message>
    <message>
        <source>Choose Display</source>
        <comment>monitorSelectedMonitor</comment>
        <translation>Choose Display</translation>
    </message>
    <message>
        <source>%1 custom artworks active</source>
        <comment>myArtworksCount</comment>
        <translation>%1 custom artworks active</translation>
    </message>
    <message>
        <source>No custom artworks added yet.</source>
        <comment>myArtworksEmpty</comment>
        <translation>No custom artworks added yet.</translation>
    </message>
    <message>
        <source>Next painting</source>
        <comment>nextArtworkButton</comment>
        <translation>Next painting</translation>
    </message>
    <message>
        <source>Velanto activates automatically when your computer is idle and lives quietly in your system tray when closed. Open Settings anytime with the gear icon, right-click, or the S key.</source>
        <comment>onboardingBody</comment>
        <translation>Velanto activates automatically when your computer is idle and lives quietly in your system tray when closed. Open Settings anytime with the gear icon, right-click, or the S key.</translation>
    </message>
    <message>
        <source>Got it</source>
        <comment>onboardingGotItButton</comment>
        <translation>Got it</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <comment>onboardingOpenSettingsButton</comment>
        <translation>Open Settings</translation>
    </message>
    <message>
        <source>Welcome to Velanto</source>
        <comment>onboardingTitle</comment>
        <translation>Welcome to Velanto</translation>
    </message>
    <message>
        <source>All</source>
        <comment>orientationAll</comment>
        <translation>All</translation>
    </message>
    <message>
        <source>Auto Match Screen</source>
        <comment>orientationAutoMatch</comment>
        <translation>Auto Match Screen</translation>
    </message>
    <message>
        <source>Wide</source>
        <comment>orientationBadgeLandscape</comment>
        <translation>Wide</translation>
    </message>
    <message>
        <source>Vertical</source>
        <comment>orientationBadgePortrait</comment>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Ultrawide</source>
        <comment>orientationBadgeUltrawide</comment>
        <translation>Ultrawide</translation>
    </message>
    <message>
        <source>Wide</source>
        <comment>orientationLandscapeOnly</comment>
        <translation>Wide</translation>
    </message>
    <message>
        <source>Vertical</source>
        <comment>orientationPortraitOnly</comment>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Artwork Orientation</source>
        <comment>orientationPreferenceLabel</comment>
        <translation>Artwork Orientation</translation>
    </message>
    <message>
        <source>Previous painting</source>
        <comment>previousArtworkButton</comment>
        <translation>Previous painting</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <comment>removeCustomArtworkButton</comment>
        <translation>Remove %1</translation>
    </message>
    <message>
        <source>Remove this image</source>
        <comment>removeCurrentCustomArtworkButton</comment>
        <translation>Remove this image</translation>
    </message>
    <message>
        <source>Settings (S)</source>
        <comment>previewSettingsTooltip</comment>
        <translation>Settings (S)</translation>
    </message>
    <message>
        <source>Start Art Frame</source>
        <comment>previewStartScreensaverTooltip</comment>
        <translation>Start Art Frame</translation>
    </message>
    <message>
        <source>Primary</source>
        <comment>primaryMonitorBadge</comment>
        <translation>Primary</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <comment>resetSettingsButton</comment>
        <translation>Reset settings</translation>
    </message>
    <message>
        <source>Settings reset to defaults.</source>
        <comment>resetSettingsDone</comment>
        <translation>Settings reset to defaults.</translation>
    </message>
    <message>
        <source>Edge-to-Edge Mode: Aspect ratio is strictly preserved while focusing on the focal point full-bleed.</source>
        <comment>edgeToEdgeModeNote</comment>
        <translation>Edge-to-Edge Mode: Aspect ratio is strictly preserved while focusing on the focal point full-bleed.</translation>
    </message>
    <message>
        <source>Never</source>
        <comment>screenOffNever</comment>
        <translation>Never</translation>
    </message>
    <message>
        <source>Counted from the start of the show. The painting stays while the screen sleeps; any key or mouse movement wakes it and ends the show.</source>
        <comment>screenOffNote</comment>
        <translation>Counted from the start of the show. The painting stays while the screen sleeps; any key or mouse movement wakes it and ends the show.</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <comment>secondsCount</comment>
        <translation>%1 sec</translation>
    </message>
    <message>
        <source>ARTWORK ROTATION INTERVAL</source>
        <comment>sectionArtworkRotation</comment>
        <translation>ARTWORK ROTATION INTERVAL</translation>
    </message>
    <message>
        <source>FRAME BEZEL</source>
        <comment>sectionBezelStyle</comment>
        <translation>FRAME BEZEL</translation>
    </message>
    <message>
        <source>DESKTOP &amp; SYSTEM</source>
        <comment>sectionDesktopSystem</comment>
        <translation>DESKTOP &amp; SYSTEM</translation>
    </message>
    <message>
        <source>DISPLAY MODE</source>
        <comment>sectionDisplayMode</comment>
        <translation>DISPLAY MODE</translation>
    </message>
    <message>
        <source>DISPLAY &amp; ORIENTATION</source>
        <comment>sectionDisplayOrientation</comment>
        <translation>DISPLAY &amp; ORIENTATION</translation>
    </message>
    <message>
        <source>ART FRAME IDLE TIMEOUT</source>
        <comment>sectionIdleTimeout</comment>
        <translation>ART FRAME IDLE TIMEOUT</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <comment>sectionLanguage</comment>
        <translation>LANGUAGE</translation>
    </message>
    <message>
        <source>MAT (PASSEPARTOUT) STYLE</source>
        <comment>sectionMatStyle</comment>
        <translation>MAT (PASSEPARTOUT) STYLE</translation>
    </message>
    <message>
        <source>MY ARTWORKS</source>
        <comment>sectionMyArtworks</comment>
        <translation>MY ARTWORKS</translation>
    </message>
    <message>
        <source>TURN THE SCREEN OFF AFTER</source>
        <comment>sectionScreenOff</comment>
        <translation>TURN THE SCREEN OFF AFTER</translation>
    </message>
    <message>
        <source>Click to change settings; right-click or press Esc to close.</source>
        <comment>settingsSubtitle</comment>
        <translation>Click to change settings; right-click or press Esc to close.</translation>
    </message>
    <message>
        <source>VELANTO — SETTINGS</source>
        <comment>settingsTitle</comment>
        <translation>VELANTO — SETTINGS</translation>
    </message>
    <message>
        <source>Start Velanto Now</source>
        <comment>startScreensaverNowButton</comment>
        <translation>Start Velanto Now</translation>
    </message>
    <message>
        <source>Dim Gallery Night Light (72%)</source>
        <comment>statusLightDimNight</comment>
        <translation>Dim Gallery Night Light (72%)</translation>
    </message>
    <message>
        <source>Full Digital Monitor Brightness (100%)</source>
        <comment>statusLightFull</comment>
        <translation>Full Digital Monitor Brightness (100%)</translation>
    </message>
    <message>
        <source>Gallery Matte Canvas Light (85% - Natural Gallery)</source>
        <comment>statusLightGallery</comment>
        <translation>Gallery Matte Canvas Light (85% - Natural Gallery)</translation>
    </message>
    <message>
        <source>System Default</source>
        <comment>systemLanguageLabel</comment>
        <translation>System Default</translation>
    </message>
    <message>
        <source>Softens harsh LED glare for a natural gallery canvas look</source>
        <comment>toggleAmbientDimmingDesc</comment>
        <translation>Softens harsh LED glare for a natural gallery canvas look</translation>
    </message>
    <message>
        <source>Gallery Matte Backlight Dimming</source>
        <comment>toggleAmbientDimmingTitle</comment>
        <translation>Gallery Matte Backlight Dimming</translation>
    </message>
    <message>
        <source>Every few minutes the whole picture glides a few pixels, too slowly to notice, and the plaque takes a new place with each painting.</source>
        <comment>toggleBurnInCareDesc</comment>
        <translation>Every few minutes the whole picture glides a few pixels, too slowly to notice, and the plaque takes a new place with each painting.</translation>
    </message>
    <message>
        <source>Protect the screen from burn-in</source>
        <comment>toggleBurnInCareTitle</comment>
        <translation>Protect the screen from burn-in</translation>
    </message>
    <message>
        <source>Adds subtle physical oil-on-canvas matte grain</source>
        <comment>toggleCanvasTextureDesc</comment>
        <translation>Adds subtle physical oil-on-canvas matte grain</translation>
    </message>
    <message>
        <source>Canvas Texture</source>
        <comment>toggleCanvasTextureTitle</comment>
        <translation>Canvas Texture</translation>
    </message>
    <message>
        <source>Starts silently in the system tray at login</source>
        <comment>toggleLaunchAtLoginDesc</comment>
        <translation>Starts silently in the system tray at login</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <comment>toggleLaunchAtLoginTitle</comment>
        <translation>Launch at Login</translation>
    </message>
    <message>
        <source>Autostart is not supported on this platform</source>
        <comment>toggleLaunchAtLoginUnsupported</comment>
        <translation>Autostart is not supported on this platform</translation>
    </message>
    <message>
        <source>Triggers the OS lock screen when exiting the art frame</source>
        <comment>toggleLockOnExitDesc</comment>
        <translation>Triggers the OS lock screen when exiting the art frame</translation>
    </message>
    <message>
        <source>Lock Screen on Exit</source>
        <comment>toggleLockOnExitTitle</comment>
        <translation>Lock Screen on Exit</translation>
    </message>
    <message>
        <source>Displays artwork title and museum at the bottom</source>
        <comment>toggleMuseumPlaqueDesc</comment>
        <translation>Displays artwork title and museum at the bottom</translation>
    </message>
    <message>
        <source>Museum Info Plaque</source>
        <comment>toggleMuseumPlaqueTitle</comment>
        <translation>Museum Info Plaque</translation>
    </message>
    <message>
        <source>Temporarily pauses automatic activation on idle</source>
        <comment>togglePauseAutoDesc</comment>
        <translation>Temporarily pauses automatic activation on idle</translation>
    </message>
    <message>
        <source>Pause Auto Activation</source>
        <comment>togglePauseAutoTitle</comment>
        <translation>Pause Auto Activation</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <comment>trayLaunchAtLogin</comment>
        <translation>Launch at Login</translation>
    </message>
    <message>
        <source>Open Preview Window</source>
        <comment>trayOpenPreview</comment>
        <translation>Open Preview Window</translation>
    </message>
    <message>
        <source>Pause Auto Activation</source>
        <comment>trayPauseAuto</comment>
        <translation>Pause Auto Activation</translation>
    </message>
    <message>
        <source>Quit</source>
        <comment>trayQuit</comment>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Settings…</source>
        <comment>traySettings</comment>
        <translation>Settings…</translation>
    </message>
    <message>
        <source>Start Velanto</source>
        <comment>trayStartScreensaver</comment>
        <translation>Start Velanto</translation>
    </message>
    <message>
        <source>Support / Feedback</source>
        <comment>traySupport</comment>
        <translation>Support / Feedback</translation>
    </message>
    <message>
        <source>Velanto — Active (%1 min)</source>
        <comment>trayTooltipActive</comment>
        <translation>Velanto — Active (%1 min)</translation>
    </message>
    <message>
        <source>Velanto — Paused</source>
        <comment>trayTooltipPaused</comment>
        <translation>Velanto — Paused</translation>
    </message>
    <message>
        <source>Velanto — Art Frame Active</source>
        <comment>trayTooltipRunning</comment>
        <translation>Velanto — Art Frame Active</translation>
    </message>
    <message>
        <source>Update available: v%1</source>
        <comment>updateAvailableTitle</comment>
        <translation>Update available: v%1</translation>
    </message>
    <message>
        <source>Skip this version</source>
        <comment>updateDismissButton</comment>
        <translation>Skip this version</translation>
    </message>
    <message>
        <source>Download</source>
        <comment>updateDownloadButton</comment>
        <translation>Download</translation>
    </message>
    <message>
        <source>You must update Velanto to continue.</source>
        <comment>updateForcedBody</comment>
        <translation>You must update Velanto to continue.</translation>
    </message>
    <message>
        <source>Update Required</source>
        <comment>updateForcedTitle</comment>
        <translation>Update Required</translation>
    </message>
    <message>
        <source>Up to date</source>
        <comment>upToDateStatus</comment>
        <translation>Up to date</translation>
    </message>
    <message>
        <source>Disk space for downloaded paintings</source>
        <comment>museumBudgetLabel</comment>
        <translation>Disk space for downloaded paintings</translation>
    </message>
    <message>
        <source>Public-domain paintings from open-access collections, each large enough to look sharp on your screen, downloaded while Velanto waits in the tray. Nothing is downloaded until you turn a collection on.</source>
        <comment>museumCollectionsIntro</comment>
        <translation>Public-domain paintings from open-access collections, each large enough to look sharp on your screen, downloaded while Velanto waits in the tray. Nothing is downloaded until you turn a collection on.</translation>
    </message>
    <message>
        <source>Otherwise scheduled downloads wait for a network without a data cap</source>
        <comment>museumMeteredDesc</comment>
        <translation>Otherwise scheduled downloads wait for a network without a data cap</translation>
    </message>
    <message>
        <source>Download on Metered Connections</source>
        <comment>museumMeteredTitle</comment>
        <translation>Download on Metered Connections</translation>
    </message>
    <message>
        <source>%1 paintings downloaded</source>
        <comment>museumPaintingsCount</comment>
        <translation>%1 paintings downloaded</translation>
    </message>
    <message>
        <source>No paintings downloaded yet</source>
        <comment>museumPaintingsNone</comment>
        <translation>No paintings downloaded yet</translation>
    </message>
    <message>
        <source>1 painting downloaded</source>
        <comment>museumPaintingsOne</comment>
        <translation>1 painting downloaded</translation>
    </message>
    <message>
        <source>Refresh now</source>
        <comment>museumRefreshNowButton</comment>
        <translation>Refresh now</translation>
    </message>
    <message>
        <source>Remove downloaded paintings</source>
        <comment>museumRemoveDownloadedButton</comment>
        <translation>Remove downloaded paintings</translation>
    </message>
    <message>
        <source>The disk space is used up: choose more or remove paintings</source>
        <comment>museumStatusBudgetFull</comment>
        <translation>The disk space is used up: choose more or remove paintings</translation>
    </message>
    <message>
        <source>Paused while Velanto was showing; continues in the tray</source>
        <comment>museumStatusCancelled</comment>
        <translation>Paused while Velanto was showing; continues in the tray</translation>
    </message>
    <message>
        <source>Last refresh: %1</source>
        <comment>museumStatusLastRefresh</comment>
        <translation>Last refresh: %1</translation>
    </message>
    <message>
        <source>Skipped on a metered connection</source>
        <comment>museumStatusMetered</comment>
        <translation>Skipped on a metered connection</translation>
    </message>
    <message>
        <source>Not refreshed yet</source>
        <comment>museumStatusNever</comment>
        <translation>Not refreshed yet</translation>
    </message>
    <message>
        <source>No connection to the museums; the paintings already here stay</source>
        <comment>museumStatusNoConnection</comment>
        <translation>No connection to the museums; the paintings already here stay</translation>
    </message>
    <message>
        <source>Turn on a museum to bring its paintings to the wall</source>
        <comment>museumStatusOff</comment>
        <translation>Turn on a museum to bring its paintings to the wall</translation>
    </message>
    <message>
        <source>%1 is not answering at the moment; trying again later</source>
        <comment>museumStatusRateLimited</comment>
        <translation>%1 is not answering at the moment; trying again later</translation>
    </message>
    <message>
        <source>Downloading paintings: %1 of %2</source>
        <comment>museumStatusRunning</comment>
        <translation>Downloading paintings: %1 of %2</translation>
    </message>
    <message>
        <source>%1 did not answer as expected; trying again tomorrow</source>
        <comment>museumStatusUnavailable</comment>
        <translation>%1 did not answer as expected; trying again tomorrow</translation>
    </message>
    <message>
        <source>%1 could not be reached</source>
        <comment>museumStatusUnreachable</comment>
        <translation>%1 could not be reached</translation>
    </message>
    <message>
        <source>MUSEUM COLLECTIONS</source>
        <comment>sectionMuseumCollections</comment>
        <translation>MUSEUM COLLECTIONS</translation>
    </message>
    <message>
        <source>Public-domain paintings from open collections, each one sharp on your screen</source>
        <comment>welcomeMuseumsDesc</comment>
        <translation>Public-domain paintings from open collections, each one sharp on your screen</translation>
    </message>
    <message>
        <source>Paintings from Great Museums</source>
        <comment>welcomeMuseumsTitle</comment>
        <translation>Paintings from Great Museums</translation>
    </message>
    <message>
        <source>Could not check for updates</source>
        <comment>updateCheckFailedStatus</comment>
        <translation>Could not check for updates</translation>
    </message>
    <message>
        <source>%1 stopped sending part way; trying again later</source>
        <comment>museumStatusTimedOut</comment>
        <translation>%1 stopped sending part way; trying again later</translation>
    </message>
    <message>
        <source>Danish and European paintings from the National Gallery of Denmark, at the size of your screen</source>
        <comment>museumSmkDesc</comment>
        <translation>Danish and European paintings from the National Gallery of Denmark, at the size of your screen</translation>
    </message>
    <message>
        <source>Photographs of paintings chosen as the best on Wikimedia Commons; public domain and CC0 only</source>
        <comment>museumCommonsDesc</comment>
        <translation>Photographs of paintings chosen as the best on Wikimedia Commons; public domain and CC0 only</translation>
    </message>
    <message>
        <source>Credit</source>
        <comment>aboutCreditLabel</comment>
        <translation>Credit</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>aboutDateLabel</comment>
        <translation>Date</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <comment>aboutDimensionsLabel</comment>
        <translation>Dimensions</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>aboutMediumLabel</comment>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Museum</source>
        <comment>aboutMuseumLabel</comment>
        <translation>Museum</translation>
    </message>
    <message>
        <source>Open the museum&apos;s page</source>
        <comment>aboutOpenMuseumPage</comment>
        <translation>Open the museum&apos;s page</translation>
    </message>
    <message>
        <source>About This Painting</source>
        <comment>aboutPaintingTitle</comment>
        <translation>About This Painting</translation>
    </message>
    <message>
        <source>Hidden paintings: %1</source>
        <comment>hiddenPaintingsCount</comment>
        <translation>Hidden paintings: %1</translation>
    </message>
    <message>
        <source>No hidden paintings. Press H during the show, or use the preview or the tray menu, to hide one you never want to see again.</source>
        <comment>hiddenPaintingsEmpty</comment>
        <translation>No hidden paintings. Press H during the show, or use the preview or the tray menu, to hide one you never want to see again.</translation>
    </message>
    <message>
        <source>About this painting (A)</source>
        <comment>previewAboutTooltip</comment>
        <translation>About this painting (A)</translation>
    </message>
    <message>
        <source>Favourite (L)</source>
        <comment>previewFavouriteTooltip</comment>
        <translation>Favourite (L)</translation>
    </message>
    <message>
        <source>Hide this painting for good (H)</source>
        <comment>previewHideTooltip</comment>
        <translation>Hide this painting for good (H)</translation>
    </message>
    <message>
        <source>HIDDEN PAINTINGS</source>
        <comment>sectionHiddenPaintings</comment>
        <translation>HIDDEN PAINTINGS</translation>
    </message>
    <message>
        <source>Show again</source>
        <comment>showAgainButton</comment>
        <translation>Show again</translation>
    </message>
    <message>
        <source>♥ Added to favourites: %1</source>
        <comment>statusFavouriteAdded</comment>
        <translation>♥ Added to favourites: %1</translation>
    </message>
    <message>
        <source>Removed from favourites: %1</source>
        <comment>statusFavouriteRemoved</comment>
        <translation>Removed from favourites: %1</translation>
    </message>
    <message>
        <source>The last painting on the wall cannot be hidden</source>
        <comment>statusHideLastRefused</comment>
        <translation>The last painting on the wall cannot be hidden</translation>
    </message>
    <message>
        <source>Hidden: “%1” will not be shown again</source>
        <comment>statusPaintingHidden</comment>
        <translation>Hidden: “%1” will not be shown again</translation>
    </message>
    <message>
        <source>About This Painting…</source>
        <comment>trayAboutPainting</comment>
        <translation>About This Painting…</translation>
    </message>
    <message>
        <source>Favourite This Painting</source>
        <comment>trayFavouritePainting</comment>
        <translation>Favourite This Painting</translation>
    </message>
    <message>
        <source>Hide This Painting</source>
        <comment>trayHidePainting</comment>
        <translation>Hide This Painting</translation>
    </message>
</context>
</TS>
