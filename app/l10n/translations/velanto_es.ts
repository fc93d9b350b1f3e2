<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>AppLocalizations</name>
    <message>
        <source>Add Images</source>
        <comment>addArtworkFilesButton</comment>
        <translation>Añadir imágenes</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <comment>addArtworkFolderButton</comment>
        <translation>Añadir carpeta</translation>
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
        <translation>Blanco galería</translation>
    </message>
    <message>
        <source>Monitor Bezel (Shadow)</source>
        <comment>bezelMonitorBezel</comment>
        <translation>Marco de monitor (sombra)</translation>
    </message>
    <message>
        <source>Frameless</source>
        <comment>bezelNone</comment>
        <translation>Sin marco</translation>
    </message>
    <message>
        <source>Natural Oak</source>
        <comment>bezelOak</comment>
        <translation>Roble natural</translation>
    </message>
    <message>
        <source>Obsidian Black</source>
        <comment>bezelObsidianBlack</comment>
        <translation>Negro obsidiana</translation>
    </message>
    <message>
        <source>Walnut</source>
        <comment>bezelWalnut</comment>
        <translation>Nogal</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <comment>checkForUpdatesButton</comment>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Clear All</source>
        <comment>clearCustomArtworksButton</comment>
        <translation>Quitar todo</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>closeButton</comment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Personal Collection</source>
        <comment>customArtworkMuseumLabel</comment>
        <translation>Colección personal</translation>
    </message>
    <message>
        <source>Removed from My Artworks: %1</source>
        <comment>customArtworkRemovedStatus</comment>
        <translation>Quitada de Mis obras: %1</translation>
    </message>
    <message>
        <source>No new supported images (JPG, PNG, WebP) found.</source>
        <comment>customArtworksNoneFound</comment>
        <translation>No se encontraron imágenes nuevas compatibles (JPG, PNG, WebP).</translation>
    </message>
    <message>
        <source>Multi-Monitor Artwork Pairing</source>
        <comment>dualMonitorPairingLabel</comment>
        <translation>Emparejamiento de obras en varios monitores</translation>
    </message>
    <message>
        <source>Independent by Orientation</source>
        <comment>dualPairingIndependent</comment>
        <translation>Independiente según la orientación</translation>
    </message>
    <message>
        <source>Same Artwork</source>
        <comment>dualPairingSameArtwork</comment>
        <translation>Misma obra</translation>
    </message>
    <message>
        <source>Fills the display without distorting aspect ratio</source>
        <comment>fitModeEdgeToEdgeDesc</comment>
        <translation>Llena la pantalla sin distorsionar la proporción</translation>
    </message>
    <message>
        <source>Edge-to-Edge</source>
        <comment>fitModeEdgeToEdgeTitle</comment>
        <translation>De borde a borde</translation>
    </message>
    <message>
        <source>Original ratio with mat board &amp; frame</source>
        <comment>fitModeSmartMatDesc</comment>
        <translation>Proporción original con paspartú y marco</translation>
    </message>
    <message>
        <source>Museum Passepartout</source>
        <comment>fitModeSmartMatTitle</comment>
        <translation>Paspartú de museo</translation>
    </message>
    <message>
        <source>%1 h</source>
        <comment>hoursCount</comment>
        <translation>%1&#xa0;h</translation>
    </message>
    <message>
        <source>Automatic idle detection is unavailable in this desktop session; you can still start Velanto manually from the tray or preview.</source>
        <comment>idleDetectionUnsupportedWarning</comment>
        <translation>La detección automática de inactividad no está disponible en esta sesión de escritorio; aún puedes iniciar Velanto manualmente desde la bandeja del sistema o la vista previa.</translation>
    </message>
    <message>
        <source>Note: If your OS locks or sleeps the display sooner than this interval, Velanto cannot activate or remain visible over the lock screen.</source>
        <comment>idleTimeoutOsSleepNote</comment>
        <translation>Nota: si tu sistema operativo bloquea o suspende la pantalla antes de este intervalo, Velanto no podrá activarse ni permanecer visible sobre la pantalla de bloqueo.</translation>
    </message>
    <message>
        <source>Dim Night (%1%)</source>
        <comment>lightLevelDimNight</comment>
        <translation>Noche tenue (%1&#xa0;%)</translation>
    </message>
    <message>
        <source>Full Digital (100%)</source>
        <comment>lightLevelFullDigital</comment>
        <translation>Digital completo (100&#xa0;%)</translation>
    </message>
    <message>
        <source>Gallery Matte (%1%)</source>
        <comment>lightLevelGalleryMatte</comment>
        <translation>Galería mate (%1&#xa0;%)</translation>
    </message>
    <message>
        <source>Museum Gray</source>
        <comment>matAntiqueGray</comment>
        <translation>Gris museo</translation>
    </message>
    <message>
        <source>Modern White</source>
        <comment>matModernWhite</comment>
        <translation>Blanco moderno</translation>
    </message>
    <message>
        <source>No Mat</source>
        <comment>matNone</comment>
        <translation>Sin paspartú</translation>
    </message>
    <message>
        <source>Canvas Matte Light Level:</source>
        <comment>matteLightLevelLabel</comment>
        <translation>Nivel de luz del lienzo mate:</translation>
    </message>
    <message>
        <source>Warm Cream</source>
        <comment>matWarmCream</comment>
        <translation>Crema cálido</translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>minutesCount</comment>
        <translation>%1&#xa0;min</translation>
    </message>
    <message>
        <source>All Displays (Dual/Multi)</source>
        <comment>monitorAllMonitors</comment>
        <translation>Todas las pantallas (doble/múltiple)</translation>
    </message>
    <message>
        <source>Monitor Selection</source>
        <comment>monitorModeLabel</comment>
        <translation>Selección de monitor</translation>
    </message>
    <message>
        <source>Primary Display</source>
        <comment>monitorPrimaryOnly</comment>
        <translation>Pantalla principal</translation>
    </message>
    <message>
        <source>Choose Display</source>
        <comment>monitorSelectedMonitor</comment>
        <translation>Elegir pantalla</translation>
    </message>
    <message>
        <source>%1 custom artworks active</source>
        <comment>myArtworksCount</comment>
        <translation>%1 obras personalizadas activas</translation>
    </message>
    <message>
        <source>No custom artworks added yet.</source>
        <comment>myArtworksEmpty</comment>
        <translation>Aún no se han añadido obras personalizadas.</translation>
    </message>
    <message>
        <source>Next painting</source>
        <comment>nextArtworkButton</comment>
        <translation>Cuadro siguiente</translation>
    </message>
    <message>
        <source>Velanto activates automatically when your computer is idle and lives quietly in your system tray when closed. Open Settings anytime with the gear icon, right-click, or the S key.</source>
        <comment>onboardingBody</comment>
        <translation>Velanto se activa automáticamente cuando tu ordenador está inactivo y, al cerrarlo, permanece discretamente en la bandeja del sistema. Abre los ajustes cuando quieras con el icono del engranaje, con clic derecho o con la tecla S.</translation>
    </message>
    <message>
        <source>Got it</source>
        <comment>onboardingGotItButton</comment>
        <translation>Entendido</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <comment>onboardingOpenSettingsButton</comment>
        <translation>Abrir ajustes</translation>
    </message>
    <message>
        <source>Welcome to Velanto</source>
        <comment>onboardingTitle</comment>
        <translation>Te damos la bienvenida a Velanto</translation>
    </message>
    <message>
        <source>All</source>
        <comment>orientationAll</comment>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Auto Match Screen</source>
        <comment>orientationAutoMatch</comment>
        <translation>Ajustar a la pantalla</translation>
    </message>
    <message>
        <source>Wide</source>
        <comment>orientationBadgeLandscape</comment>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <comment>orientationBadgePortrait</comment>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Ultrawide</source>
        <comment>orientationBadgeUltrawide</comment>
        <translation>Ultrapanorámico</translation>
    </message>
    <message>
        <source>Wide</source>
        <comment>orientationLandscapeOnly</comment>
        <translation>Solo horizontales</translation>
    </message>
    <message>
        <source>Vertical</source>
        <comment>orientationPortraitOnly</comment>
        <translation>Solo verticales</translation>
    </message>
    <message>
        <source>Artwork Orientation</source>
        <comment>orientationPreferenceLabel</comment>
        <translation>Orientación de las obras</translation>
    </message>
    <message>
        <source>Previous painting</source>
        <comment>previousArtworkButton</comment>
        <translation>Cuadro anterior</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <comment>removeCustomArtworkButton</comment>
        <translation>Quitar %1</translation>
    </message>
    <message>
        <source>Remove this image</source>
        <comment>removeCurrentCustomArtworkButton</comment>
        <translation>Quitar esta imagen</translation>
    </message>
    <message>
        <source>Settings (S)</source>
        <comment>previewSettingsTooltip</comment>
        <translation>Ajustes (S)</translation>
    </message>
    <message>
        <source>Start Art Frame</source>
        <comment>previewStartScreensaverTooltip</comment>
        <translation>Iniciar el marco de arte</translation>
    </message>
    <message>
        <source>Primary</source>
        <comment>primaryMonitorBadge</comment>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <comment>resetSettingsButton</comment>
        <translation>Restablecer ajustes</translation>
    </message>
    <message>
        <source>Settings reset to defaults.</source>
        <comment>resetSettingsDone</comment>
        <translation>Ajustes restablecidos a los valores predeterminados.</translation>
    </message>
    <message>
        <source>Edge-to-Edge Mode: Aspect ratio is strictly preserved while focusing on the focal point full-bleed.</source>
        <comment>edgeToEdgeModeNote</comment>
        <translation>Modo de borde a borde: la proporción se conserva estrictamente mientras la imagen ocupa toda la pantalla centrada en su punto focal.</translation>
    </message>
    <message>
        <source>Never</source>
        <comment>screenOffNever</comment>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Counted from the start of the show. The painting stays while the screen sleeps; any key or mouse movement wakes it and ends the show.</source>
        <comment>screenOffNote</comment>
        <translation>Se cuenta desde el inicio de la exposición. El cuadro permanece mientras la pantalla descansa; cualquier tecla o movimiento del ratón la despierta y termina la exposición.</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <comment>secondsCount</comment>
        <translation>%1&#xa0;s</translation>
    </message>
    <message>
        <source>ARTWORK ROTATION INTERVAL</source>
        <comment>sectionArtworkRotation</comment>
        <translation>INTERVALO DE ROTACIÓN DE OBRAS</translation>
    </message>
    <message>
        <source>FRAME BEZEL</source>
        <comment>sectionBezelStyle</comment>
        <translation>MARCO</translation>
    </message>
    <message>
        <source>DESKTOP &amp; SYSTEM</source>
        <comment>sectionDesktopSystem</comment>
        <translation>ESCRITORIO Y SISTEMA</translation>
    </message>
    <message>
        <source>DISPLAY MODE</source>
        <comment>sectionDisplayMode</comment>
        <translation>MODO DE VISUALIZACIÓN</translation>
    </message>
    <message>
        <source>DISPLAY &amp; ORIENTATION</source>
        <comment>sectionDisplayOrientation</comment>
        <translation>PANTALLA Y ORIENTACIÓN</translation>
    </message>
    <message>
        <source>ART FRAME IDLE TIMEOUT</source>
        <comment>sectionIdleTimeout</comment>
        <translation>TIEMPO DE INACTIVIDAD DEL MARCO DE ARTE</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <comment>sectionLanguage</comment>
        <translation>IDIOMA</translation>
    </message>
    <message>
        <source>MAT (PASSEPARTOUT) STYLE</source>
        <comment>sectionMatStyle</comment>
        <translation>ESTILO DE PASPARTÚ</translation>
    </message>
    <message>
        <source>MY ARTWORKS</source>
        <comment>sectionMyArtworks</comment>
        <translation>MIS OBRAS</translation>
    </message>
    <message>
        <source>TURN THE SCREEN OFF AFTER</source>
        <comment>sectionScreenOff</comment>
        <translation>APAGAR LA PANTALLA TRAS</translation>
    </message>
    <message>
        <source>Click to change settings; right-click or press Esc to close.</source>
        <comment>settingsSubtitle</comment>
        <translation>Haz clic para cambiar los ajustes; clic derecho o Esc para cerrar.</translation>
    </message>
    <message>
        <source>VELANTO — SETTINGS</source>
        <comment>settingsTitle</comment>
        <translation>VELANTO — AJUSTES</translation>
    </message>
    <message>
        <source>Start Velanto Now</source>
        <comment>startScreensaverNowButton</comment>
        <translation>Iniciar Velanto ahora</translation>
    </message>
    <message>
        <source>Dim Gallery Night Light (72%)</source>
        <comment>statusLightDimNight</comment>
        <translation>Luz nocturna tenue de galería (72&#xa0;%)</translation>
    </message>
    <message>
        <source>Full Digital Monitor Brightness (100%)</source>
        <comment>statusLightFull</comment>
        <translation>Brillo digital completo del monitor (100&#xa0;%)</translation>
    </message>
    <message>
        <source>Gallery Matte Canvas Light (85% - Natural Gallery)</source>
        <comment>statusLightGallery</comment>
        <translation>Luz de lienzo mate de galería (85&#xa0;% – galería natural)</translation>
    </message>
    <message>
        <source>System Default</source>
        <comment>systemLanguageLabel</comment>
        <translation>Predeterminado del sistema</translation>
    </message>
    <message>
        <source>Softens harsh LED glare for a natural gallery canvas look</source>
        <comment>toggleAmbientDimmingDesc</comment>
        <translation>Suaviza el brillo intenso del LED para un aspecto natural de lienzo de galería</translation>
    </message>
    <message>
        <source>Gallery Matte Backlight Dimming</source>
        <comment>toggleAmbientDimmingTitle</comment>
        <translation>Atenuación mate de galería</translation>
    </message>
    <message>
        <source>Every few minutes the whole picture glides a few pixels, too slowly to notice, and the plaque takes a new place with each painting.</source>
        <comment>toggleBurnInCareDesc</comment>
        <translation>Cada pocos minutos la imagen entera se desliza unos píxeles, demasiado despacio para notarlo, y la placa cambia de sitio con cada cuadro.</translation>
    </message>
    <message>
        <source>Protect the screen from burn-in</source>
        <comment>toggleBurnInCareTitle</comment>
        <translation>Proteger la pantalla del quemado</translation>
    </message>
    <message>
        <source>Adds subtle physical oil-on-canvas matte grain</source>
        <comment>toggleCanvasTextureDesc</comment>
        <translation>Añade una sutil textura mate de óleo sobre lienzo</translation>
    </message>
    <message>
        <source>Canvas Texture</source>
        <comment>toggleCanvasTextureTitle</comment>
        <translation>Textura de lienzo</translation>
    </message>
    <message>
        <source>Starts silently in the system tray at login</source>
        <comment>toggleLaunchAtLoginDesc</comment>
        <translation>Se inicia discretamente en la bandeja del sistema al iniciar sesión</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <comment>toggleLaunchAtLoginTitle</comment>
        <translation>Iniciar al iniciar sesión</translation>
    </message>
    <message>
        <source>Autostart is not supported on this platform</source>
        <comment>toggleLaunchAtLoginUnsupported</comment>
        <translation>El inicio automático no es compatible con esta plataforma</translation>
    </message>
    <message>
        <source>Triggers the OS lock screen when exiting the art frame</source>
        <comment>toggleLockOnExitDesc</comment>
        <translation>Activa la pantalla de bloqueo del sistema al salir del marco de arte</translation>
    </message>
    <message>
        <source>Lock Screen on Exit</source>
        <comment>toggleLockOnExitTitle</comment>
        <translation>Bloquear la pantalla al salir</translation>
    </message>
    <message>
        <source>Displays artwork title and museum at the bottom</source>
        <comment>toggleMuseumPlaqueDesc</comment>
        <translation>Muestra el título de la obra y el museo en la parte inferior</translation>
    </message>
    <message>
        <source>Museum Info Plaque</source>
        <comment>toggleMuseumPlaqueTitle</comment>
        <translation>Placa informativa de museo</translation>
    </message>
    <message>
        <source>Temporarily pauses automatic activation on idle</source>
        <comment>togglePauseAutoDesc</comment>
        <translation>Pausa temporalmente la activación automática por inactividad</translation>
    </message>
    <message>
        <source>Pause Auto Activation</source>
        <comment>togglePauseAutoTitle</comment>
        <translation>Pausar la activación automática</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <comment>trayLaunchAtLogin</comment>
        <translation>Iniciar al iniciar sesión</translation>
    </message>
    <message>
        <source>Open Preview Window</source>
        <comment>trayOpenPreview</comment>
        <translation>Abrir la ventana de vista previa</translation>
    </message>
    <message>
        <source>Pause Auto Activation</source>
        <comment>trayPauseAuto</comment>
        <translation>Pausar la activación automática</translation>
    </message>
    <message>
        <source>Quit</source>
        <comment>trayQuit</comment>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Settings…</source>
        <comment>traySettings</comment>
        <translation>Ajustes…</translation>
    </message>
    <message>
        <source>Start Velanto</source>
        <comment>trayStartScreensaver</comment>
        <translation>Iniciar Velanto</translation>
    </message>
    <message>
        <source>Support / Feedback</source>
        <comment>traySupport</comment>
        <translation>Soporte / Comentarios</translation>
    </message>
    <message>
        <source>Velanto — Active (%1 min)</source>
        <comment>trayTooltipActive</comment>
        <translation>Velanto — Activo (%1&#xa0;min)</translation>
    </message>
    <message>
        <source>Velanto — Paused</source>
        <comment>trayTooltipPaused</comment>
        <translation>Velanto — En pausa</translation>
    </message>
    <message>
        <source>Velanto — Art Frame Active</source>
        <comment>trayTooltipRunning</comment>
        <translation>Velanto — Marco de arte activo</translation>
    </message>
    <message>
        <source>Update available: v%1</source>
        <comment>updateAvailableTitle</comment>
        <translation>Actualización disponible: v%1</translation>
    </message>
    <message>
        <source>Skip this version</source>
        <comment>updateDismissButton</comment>
        <translation>Omitir esta versión</translation>
    </message>
    <message>
        <source>Download</source>
        <comment>updateDownloadButton</comment>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>You must update Velanto to continue.</source>
        <comment>updateForcedBody</comment>
        <translation>Debes actualizar Velanto para continuar.</translation>
    </message>
    <message>
        <source>Update Required</source>
        <comment>updateForcedTitle</comment>
        <translation>Actualización obligatoria</translation>
    </message>
    <message>
        <source>Up to date</source>
        <comment>upToDateStatus</comment>
        <translation>Actualizado</translation>
    </message>
    <message>
        <source>Disk space for downloaded paintings</source>
        <comment>museumBudgetLabel</comment>
        <translation>Espacio en disco para las pinturas descargadas</translation>
    </message>
    <message>
        <source>Public-domain paintings from open-access collections, each large enough to look sharp on your screen, downloaded while Velanto waits in the tray. Nothing is downloaded until you turn a collection on.</source>
        <comment>museumCollectionsIntro</comment>
        <translation>Pinturas de dominio público de colecciones de acceso abierto, cada una lo bastante grande para verse nítida en tu pantalla, descargadas mientras Velanto espera en la bandeja del sistema. No se descarga nada hasta que actives una colección.</translation>
    </message>
    <message>
        <source>Otherwise scheduled downloads wait for a network without a data cap</source>
        <comment>museumMeteredDesc</comment>
        <translation>Si no, las descargas programadas esperan a una red sin límite de datos</translation>
    </message>
    <message>
        <source>Download on Metered Connections</source>
        <comment>museumMeteredTitle</comment>
        <translation>Descargar con conexiones de uso medido</translation>
    </message>
    <message>
        <source>%1 paintings downloaded</source>
        <comment>museumPaintingsCount</comment>
        <translation>%1 pinturas descargadas</translation>
    </message>
    <message>
        <source>No paintings downloaded yet</source>
        <comment>museumPaintingsNone</comment>
        <translation>Aún no se ha descargado ninguna pintura</translation>
    </message>
    <message>
        <source>1 painting downloaded</source>
        <comment>museumPaintingsOne</comment>
        <translation>1 pintura descargada</translation>
    </message>
    <message>
        <source>Refresh now</source>
        <comment>museumRefreshNowButton</comment>
        <translation>Actualizar ahora</translation>
    </message>
    <message>
        <source>Remove downloaded paintings</source>
        <comment>museumRemoveDownloadedButton</comment>
        <translation>Eliminar las pinturas descargadas</translation>
    </message>
    <message>
        <source>The disk space is used up: choose more or remove paintings</source>
        <comment>museumStatusBudgetFull</comment>
        <translation>El espacio en disco se ha agotado: elige más o elimina pinturas</translation>
    </message>
    <message>
        <source>Paused while Velanto was showing; continues in the tray</source>
        <comment>museumStatusCancelled</comment>
        <translation>En pausa mientras Velanto se mostraba; continúa en la bandeja del sistema</translation>
    </message>
    <message>
        <source>Last refresh: %1</source>
        <comment>museumStatusLastRefresh</comment>
        <translation>Última actualización: %1</translation>
    </message>
    <message>
        <source>Skipped on a metered connection</source>
        <comment>museumStatusMetered</comment>
        <translation>Omitido en una conexión de uso medido</translation>
    </message>
    <message>
        <source>Not refreshed yet</source>
        <comment>museumStatusNever</comment>
        <translation>Aún no se ha actualizado</translation>
    </message>
    <message>
        <source>No connection to the museums; the paintings already here stay</source>
        <comment>museumStatusNoConnection</comment>
        <translation>Sin conexión con los museos; las pinturas ya descargadas se conservan</translation>
    </message>
    <message>
        <source>Turn on a museum to bring its paintings to the wall</source>
        <comment>museumStatusOff</comment>
        <translation>Activa un museo para traer sus pinturas a la pared</translation>
    </message>
    <message>
        <source>%1 is not answering at the moment; trying again later</source>
        <comment>museumStatusRateLimited</comment>
        <translation>%1 no responde en este momento; se volverá a intentar más tarde</translation>
    </message>
    <message>
        <source>Downloading paintings: %1 of %2</source>
        <comment>museumStatusRunning</comment>
        <translation>Descargando pinturas: %1 de %2</translation>
    </message>
    <message>
        <source>%1 did not answer as expected; trying again tomorrow</source>
        <comment>museumStatusUnavailable</comment>
        <translation>%1 no respondió como se esperaba; se volverá a intentar mañana</translation>
    </message>
    <message>
        <source>%1 could not be reached</source>
        <comment>museumStatusUnreachable</comment>
        <translation>No se pudo contactar con %1</translation>
    </message>
    <message>
        <source>MUSEUM COLLECTIONS</source>
        <comment>sectionMuseumCollections</comment>
        <translation>COLECCIONES DE MUSEOS</translation>
    </message>
    <message>
        <source>Public-domain paintings from open collections, each one sharp on your screen</source>
        <comment>welcomeMuseumsDesc</comment>
        <translation>Pinturas de dominio público de colecciones abiertas, todas nítidas en tu pantalla</translation>
    </message>
    <message>
        <source>Paintings from Great Museums</source>
        <comment>welcomeMuseumsTitle</comment>
        <translation>Pinturas de grandes museos</translation>
    </message>
    <message>
        <source>Could not check for updates</source>
        <comment>updateCheckFailedStatus</comment>
        <translation>No se pudo buscar actualizaciones</translation>
    </message>
    <message>
        <source>%1 stopped sending part way; trying again later</source>
        <comment>museumStatusTimedOut</comment>
        <translation>%1 dejó de enviar a mitad de camino; se volverá a intentar más tarde</translation>
    </message>
    <message>
        <source>Danish and European paintings from the National Gallery of Denmark, at the size of your screen</source>
        <comment>museumSmkDesc</comment>
        <translation>Pintura danesa y europea de la Galería Nacional de Dinamarca, al tamaño de tu pantalla</translation>
    </message>
    <message>
        <source>Photographs of paintings chosen as the best on Wikimedia Commons; public domain and CC0 only</source>
        <comment>museumCommonsDesc</comment>
        <translation>Fotografías de pinturas elegidas como las mejores en Wikimedia Commons; solo dominio público y CC0</translation>
    </message>
    <message>
        <source>Credit</source>
        <comment>aboutCreditLabel</comment>
        <translation>Procedencia</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>aboutDateLabel</comment>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <comment>aboutDimensionsLabel</comment>
        <translation>Dimensiones</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>aboutMediumLabel</comment>
        <translation>Técnica</translation>
    </message>
    <message>
        <source>Museum</source>
        <comment>aboutMuseumLabel</comment>
        <translation>Museo</translation>
    </message>
    <message>
        <source>Open the museum&apos;s page</source>
        <comment>aboutOpenMuseumPage</comment>
        <translation>Abrir la página del museo</translation>
    </message>
    <message>
        <source>About This Painting</source>
        <comment>aboutPaintingTitle</comment>
        <translation>Sobre esta pintura</translation>
    </message>
    <message>
        <source>Hidden paintings: %1</source>
        <comment>hiddenPaintingsCount</comment>
        <translation>Pinturas ocultas: %1</translation>
    </message>
    <message>
        <source>No hidden paintings. Press H during the show, or use the preview or the tray menu, to hide one you never want to see again.</source>
        <comment>hiddenPaintingsEmpty</comment>
        <translation>No hay pinturas ocultas. Pulse H durante la exposición, o use la vista previa o el menú de la bandeja, para ocultar una que no quiera volver a ver.</translation>
    </message>
    <message>
        <source>About this painting (A)</source>
        <comment>previewAboutTooltip</comment>
        <translation>Sobre esta pintura (A)</translation>
    </message>
    <message>
        <source>Favourite (L)</source>
        <comment>previewFavouriteTooltip</comment>
        <translation>Favorita (L)</translation>
    </message>
    <message>
        <source>Hide this painting for good (H)</source>
        <comment>previewHideTooltip</comment>
        <translation>Ocultar esta pintura para siempre (H)</translation>
    </message>
    <message>
        <source>HIDDEN PAINTINGS</source>
        <comment>sectionHiddenPaintings</comment>
        <translation>PINTURAS OCULTAS</translation>
    </message>
    <message>
        <source>Show again</source>
        <comment>showAgainButton</comment>
        <translation>Volver a mostrar</translation>
    </message>
    <message>
        <source>♥ Added to favourites: %1</source>
        <comment>statusFavouriteAdded</comment>
        <translation>♥ Añadida a favoritas: %1</translation>
    </message>
    <message>
        <source>Removed from favourites: %1</source>
        <comment>statusFavouriteRemoved</comment>
        <translation>Quitada de favoritas: %1</translation>
    </message>
    <message>
        <source>The last painting on the wall cannot be hidden</source>
        <comment>statusHideLastRefused</comment>
        <translation>La última pintura de la pared no se puede ocultar</translation>
    </message>
    <message>
        <source>Hidden: “%1” will not be shown again</source>
        <comment>statusPaintingHidden</comment>
        <translation>Oculta: «%1» no se volverá a mostrar</translation>
    </message>
    <message>
        <source>About This Painting…</source>
        <comment>trayAboutPainting</comment>
        <translation>Sobre esta pintura…</translation>
    </message>
    <message>
        <source>Favourite This Painting</source>
        <comment>trayFavouritePainting</comment>
        <translation>Marcar esta pintura como favorita</translation>
    </message>
    <message>
        <source>Hide This Painting</source>
        <comment>trayHidePainting</comment>
        <translation>Ocultar esta pintura</translation>
    </message>
</context>
</TS>
