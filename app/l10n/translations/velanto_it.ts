<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name>AppLocalizations</name>
    <message>
        <source>Add Images</source>
        <comment>addArtworkFilesButton</comment>
        <translation>Aggiungi immagini</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <comment>addArtworkFolderButton</comment>
        <translation>Aggiungi cartella</translation>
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
        <translation>Bianco galleria</translation>
    </message>
    <message>
        <source>Monitor Bezel (Shadow)</source>
        <comment>bezelMonitorBezel</comment>
        <translation>Cornice monitor (ombra)</translation>
    </message>
    <message>
        <source>Frameless</source>
        <comment>bezelNone</comment>
        <translation>Senza cornice</translation>
    </message>
    <message>
        <source>Natural Oak</source>
        <comment>bezelOak</comment>
        <translation>Rovere naturale</translation>
    </message>
    <message>
        <source>Obsidian Black</source>
        <comment>bezelObsidianBlack</comment>
        <translation>Nero ossidiana</translation>
    </message>
    <message>
        <source>Walnut</source>
        <comment>bezelWalnut</comment>
        <translation>Noce</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <comment>checkForUpdatesButton</comment>
        <translation>Controlla aggiornamenti</translation>
    </message>
    <message>
        <source>Clear All</source>
        <comment>clearCustomArtworksButton</comment>
        <translation>Rimuovi tutto</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>closeButton</comment>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Personal Collection</source>
        <comment>customArtworkMuseumLabel</comment>
        <translation>Collezione personale</translation>
    </message>
    <message>
        <source>Removed from My Artworks: %1</source>
        <comment>customArtworkRemovedStatus</comment>
        <translation>Rimossa da Le mie opere: %1</translation>
    </message>
    <message>
        <source>No new supported images (JPG, PNG, WebP) found.</source>
        <comment>customArtworksNoneFound</comment>
        <translation>Nessuna nuova immagine supportata (JPG, PNG, WebP) trovata.</translation>
    </message>
    <message>
        <source>Multi-Monitor Artwork Pairing</source>
        <comment>dualMonitorPairingLabel</comment>
        <translation>Abbinamento delle opere su più monitor</translation>
    </message>
    <message>
        <source>Independent by Orientation</source>
        <comment>dualPairingIndependent</comment>
        <translation>Indipendente per orientamento</translation>
    </message>
    <message>
        <source>Same Artwork</source>
        <comment>dualPairingSameArtwork</comment>
        <translation>Stessa opera</translation>
    </message>
    <message>
        <source>Fills the display without distorting aspect ratio</source>
        <comment>fitModeEdgeToEdgeDesc</comment>
        <translation>Riempie lo schermo senza distorcere le proporzioni</translation>
    </message>
    <message>
        <source>Edge-to-Edge</source>
        <comment>fitModeEdgeToEdgeTitle</comment>
        <translation>Da bordo a bordo</translation>
    </message>
    <message>
        <source>Original ratio with mat board &amp; frame</source>
        <comment>fitModeSmartMatDesc</comment>
        <translation>Proporzioni originali con passe-partout e cornice</translation>
    </message>
    <message>
        <source>Museum Passepartout</source>
        <comment>fitModeSmartMatTitle</comment>
        <translation>Passe-partout da museo</translation>
    </message>
    <message>
        <source>%1 h</source>
        <comment>hoursCount</comment>
        <translation>%1&#xa0;h</translation>
    </message>
    <message>
        <source>Automatic idle detection is unavailable in this desktop session; you can still start Velanto manually from the tray or preview.</source>
        <comment>idleDetectionUnsupportedWarning</comment>
        <translation>Il rilevamento automatico dell’inattività non è disponibile in questa sessione desktop; puoi comunque avviare Velanto manualmente dall’area di notifica o dall’anteprima.</translation>
    </message>
    <message>
        <source>Note: If your OS locks or sleeps the display sooner than this interval, Velanto cannot activate or remain visible over the lock screen.</source>
        <comment>idleTimeoutOsSleepNote</comment>
        <translation>Nota: se il sistema operativo blocca o spegne lo schermo prima di questo intervallo, Velanto non può attivarsi né restare visibile sopra la schermata di blocco.</translation>
    </message>
    <message>
        <source>Dim Night (%1%)</source>
        <comment>lightLevelDimNight</comment>
        <translation>Notte soffusa (%1%)</translation>
    </message>
    <message>
        <source>Full Digital (100%)</source>
        <comment>lightLevelFullDigital</comment>
        <translation>Digitale pieno (100%)</translation>
    </message>
    <message>
        <source>Gallery Matte (%1%)</source>
        <comment>lightLevelGalleryMatte</comment>
        <translation>Galleria opaca (%1%)</translation>
    </message>
    <message>
        <source>Museum Gray</source>
        <comment>matAntiqueGray</comment>
        <translation>Grigio museo</translation>
    </message>
    <message>
        <source>Modern White</source>
        <comment>matModernWhite</comment>
        <translation>Bianco moderno</translation>
    </message>
    <message>
        <source>No Mat</source>
        <comment>matNone</comment>
        <translation>Senza passe-partout</translation>
    </message>
    <message>
        <source>Canvas Matte Light Level:</source>
        <comment>matteLightLevelLabel</comment>
        <translation>Livello di luce della tela opaca:</translation>
    </message>
    <message>
        <source>Warm Cream</source>
        <comment>matWarmCream</comment>
        <translation>Crema caldo</translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>minutesCount</comment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>All Displays (Dual/Multi)</source>
        <comment>monitorAllMonitors</comment>
        <translation>Tutti gli schermi (doppio/multi)</translation>
    </message>
    <message>
        <source>Monitor Selection</source>
        <comment>monitorModeLabel</comment>
        <translation>Selezione del monitor</translation>
    </message>
    <message>
        <source>Primary Display</source>
        <comment>monitorPrimaryOnly</comment>
        <translation>Schermo principale</translation>
    </message>
    <message>
        <source>Choose Display</source>
        <comment>monitorSelectedMonitor</comment>
        <translation>Scegli lo schermo</translation>
    </message>
    <message>
        <source>%1 custom artworks active</source>
        <comment>myArtworksCount</comment>
        <translation>%1 opere personali attive</translation>
    </message>
    <message>
        <source>No custom artworks added yet.</source>
        <comment>myArtworksEmpty</comment>
        <translation>Nessuna opera personale aggiunta finora.</translation>
    </message>
    <message>
        <source>Next painting</source>
        <comment>nextArtworkButton</comment>
        <translation>Dipinto successivo</translation>
    </message>
    <message>
        <source>Velanto activates automatically when your computer is idle and lives quietly in your system tray when closed. Open Settings anytime with the gear icon, right-click, or the S key.</source>
        <comment>onboardingBody</comment>
        <translation>Velanto si attiva automaticamente quando il computer è inattivo e, una volta chiuso, resta discretamente nell’area di notifica. Apri le impostazioni in qualsiasi momento con l’icona a forma di ingranaggio, con il clic destro o con il tasto S.</translation>
    </message>
    <message>
        <source>Got it</source>
        <comment>onboardingGotItButton</comment>
        <translation>Ho capito</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <comment>onboardingOpenSettingsButton</comment>
        <translation>Apri impostazioni</translation>
    </message>
    <message>
        <source>Welcome to Velanto</source>
        <comment>onboardingTitle</comment>
        <translation>Benvenuto in Velanto</translation>
    </message>
    <message>
        <source>All</source>
        <comment>orientationAll</comment>
        <translation>Tutte</translation>
    </message>
    <message>
        <source>Auto Match Screen</source>
        <comment>orientationAutoMatch</comment>
        <translation>Adatta allo schermo</translation>
    </message>
    <message>
        <source>Wide</source>
        <comment>orientationBadgeLandscape</comment>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>Vertical</source>
        <comment>orientationBadgePortrait</comment>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>Ultrawide</source>
        <comment>orientationBadgeUltrawide</comment>
        <translation>Ultrapanoramico</translation>
    </message>
    <message>
        <source>Wide</source>
        <comment>orientationLandscapeOnly</comment>
        <translation>Solo orizzontali</translation>
    </message>
    <message>
        <source>Vertical</source>
        <comment>orientationPortraitOnly</comment>
        <translation>Solo verticali</translation>
    </message>
    <message>
        <source>Artwork Orientation</source>
        <comment>orientationPreferenceLabel</comment>
        <translation>Orientamento delle opere</translation>
    </message>
    <message>
        <source>Previous painting</source>
        <comment>previousArtworkButton</comment>
        <translation>Dipinto precedente</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <comment>removeCustomArtworkButton</comment>
        <translation>Rimuovi %1</translation>
    </message>
    <message>
        <source>Remove this image</source>
        <comment>removeCurrentCustomArtworkButton</comment>
        <translation>Rimuovi questa immagine</translation>
    </message>
    <message>
        <source>Settings (S)</source>
        <comment>previewSettingsTooltip</comment>
        <translation>Impostazioni (S)</translation>
    </message>
    <message>
        <source>Start Art Frame</source>
        <comment>previewStartScreensaverTooltip</comment>
        <translation>Avvia la cornice d’arte</translation>
    </message>
    <message>
        <source>Primary</source>
        <comment>primaryMonitorBadge</comment>
        <translation>Principale</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <comment>resetSettingsButton</comment>
        <translation>Ripristina impostazioni</translation>
    </message>
    <message>
        <source>Settings reset to defaults.</source>
        <comment>resetSettingsDone</comment>
        <translation>Impostazioni ripristinate ai valori predefiniti.</translation>
    </message>
    <message>
        <source>Edge-to-Edge Mode: Aspect ratio is strictly preserved while focusing on the focal point full-bleed.</source>
        <comment>edgeToEdgeModeNote</comment>
        <translation>Modalità da bordo a bordo: le proporzioni restano rigorosamente invariate mentre l’immagine riempie lo schermo centrata sul punto focale.</translation>
    </message>
    <message>
        <source>Never</source>
        <comment>screenOffNever</comment>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Counted from the start of the show. The painting stays while the screen sleeps; any key or mouse movement wakes it and ends the show.</source>
        <comment>screenOffNote</comment>
        <translation>Contato dall’inizio della mostra. Il dipinto resta mentre lo schermo riposa; qualsiasi tasto o movimento del mouse lo risveglia e termina la mostra.</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <comment>secondsCount</comment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>ARTWORK ROTATION INTERVAL</source>
        <comment>sectionArtworkRotation</comment>
        <translation>INTERVALLO DI ROTAZIONE DELLE OPERE</translation>
    </message>
    <message>
        <source>FRAME BEZEL</source>
        <comment>sectionBezelStyle</comment>
        <translation>CORNICE</translation>
    </message>
    <message>
        <source>DESKTOP &amp; SYSTEM</source>
        <comment>sectionDesktopSystem</comment>
        <translation>DESKTOP E SISTEMA</translation>
    </message>
    <message>
        <source>DISPLAY MODE</source>
        <comment>sectionDisplayMode</comment>
        <translation>MODALITÀ DI VISUALIZZAZIONE</translation>
    </message>
    <message>
        <source>DISPLAY &amp; ORIENTATION</source>
        <comment>sectionDisplayOrientation</comment>
        <translation>SCHERMO E ORIENTAMENTO</translation>
    </message>
    <message>
        <source>ART FRAME IDLE TIMEOUT</source>
        <comment>sectionIdleTimeout</comment>
        <translation>TEMPO DI INATTIVITÀ DELLA CORNICE D’ARTE</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <comment>sectionLanguage</comment>
        <translation>LINGUA</translation>
    </message>
    <message>
        <source>MAT (PASSEPARTOUT) STYLE</source>
        <comment>sectionMatStyle</comment>
        <translation>STILE DEL PASSE-PARTOUT</translation>
    </message>
    <message>
        <source>MY ARTWORKS</source>
        <comment>sectionMyArtworks</comment>
        <translation>LE MIE OPERE</translation>
    </message>
    <message>
        <source>TURN THE SCREEN OFF AFTER</source>
        <comment>sectionScreenOff</comment>
        <translation>SPEGNI LO SCHERMO DOPO</translation>
    </message>
    <message>
        <source>Click to change settings; right-click or press Esc to close.</source>
        <comment>settingsSubtitle</comment>
        <translation>Fai clic per modificare le impostazioni; clic destro o Esc per chiudere.</translation>
    </message>
    <message>
        <source>VELANTO — SETTINGS</source>
        <comment>settingsTitle</comment>
        <translation>VELANTO — IMPOSTAZIONI</translation>
    </message>
    <message>
        <source>Start Velanto Now</source>
        <comment>startScreensaverNowButton</comment>
        <translation>Avvia Velanto ora</translation>
    </message>
    <message>
        <source>Dim Gallery Night Light (72%)</source>
        <comment>statusLightDimNight</comment>
        <translation>Luce notturna soffusa da galleria (72%)</translation>
    </message>
    <message>
        <source>Full Digital Monitor Brightness (100%)</source>
        <comment>statusLightFull</comment>
        <translation>Luminosità digitale piena del monitor (100%)</translation>
    </message>
    <message>
        <source>Gallery Matte Canvas Light (85% - Natural Gallery)</source>
        <comment>statusLightGallery</comment>
        <translation>Luce da tela opaca di galleria (85% – galleria naturale)</translation>
    </message>
    <message>
        <source>System Default</source>
        <comment>systemLanguageLabel</comment>
        <translation>Predefinita di sistema</translation>
    </message>
    <message>
        <source>Softens harsh LED glare for a natural gallery canvas look</source>
        <comment>toggleAmbientDimmingDesc</comment>
        <translation>Attenua il riverbero dei LED per un aspetto naturale da tela di galleria</translation>
    </message>
    <message>
        <source>Gallery Matte Backlight Dimming</source>
        <comment>toggleAmbientDimmingTitle</comment>
        <translation>Attenuazione opaca da galleria</translation>
    </message>
    <message>
        <source>Every few minutes the whole picture glides a few pixels, too slowly to notice, and the plaque takes a new place with each painting.</source>
        <comment>toggleBurnInCareDesc</comment>
        <translation>Ogni pochi minuti l’intera immagine scivola di qualche pixel, troppo lentamente per accorgersene, e la targhetta cambia posto a ogni dipinto.</translation>
    </message>
    <message>
        <source>Protect the screen from burn-in</source>
        <comment>toggleBurnInCareTitle</comment>
        <translation>Proteggi lo schermo dal burn-in</translation>
    </message>
    <message>
        <source>Adds subtle physical oil-on-canvas matte grain</source>
        <comment>toggleCanvasTextureDesc</comment>
        <translation>Aggiunge una leggera grana opaca di olio su tela</translation>
    </message>
    <message>
        <source>Canvas Texture</source>
        <comment>toggleCanvasTextureTitle</comment>
        <translation>Trama della tela</translation>
    </message>
    <message>
        <source>Starts silently in the system tray at login</source>
        <comment>toggleLaunchAtLoginDesc</comment>
        <translation>Si avvia silenziosamente nell’area di notifica all’accesso</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <comment>toggleLaunchAtLoginTitle</comment>
        <translation>Avvia all’accesso</translation>
    </message>
    <message>
        <source>Autostart is not supported on this platform</source>
        <comment>toggleLaunchAtLoginUnsupported</comment>
        <translation>L’avvio automatico non è supportato su questa piattaforma</translation>
    </message>
    <message>
        <source>Triggers the OS lock screen when exiting the art frame</source>
        <comment>toggleLockOnExitDesc</comment>
        <translation>Attiva la schermata di blocco del sistema all’uscita dalla cornice d’arte</translation>
    </message>
    <message>
        <source>Lock Screen on Exit</source>
        <comment>toggleLockOnExitTitle</comment>
        <translation>Blocca lo schermo all’uscita</translation>
    </message>
    <message>
        <source>Displays artwork title and museum at the bottom</source>
        <comment>toggleMuseumPlaqueDesc</comment>
        <translation>Mostra il titolo dell’opera e il museo in basso</translation>
    </message>
    <message>
        <source>Museum Info Plaque</source>
        <comment>toggleMuseumPlaqueTitle</comment>
        <translation>Targhetta museale</translation>
    </message>
    <message>
        <source>Temporarily pauses automatic activation on idle</source>
        <comment>togglePauseAutoDesc</comment>
        <translation>Sospende temporaneamente l’attivazione automatica per inattività</translation>
    </message>
    <message>
        <source>Pause Auto Activation</source>
        <comment>togglePauseAutoTitle</comment>
        <translation>Sospendi l’attivazione automatica</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <comment>trayLaunchAtLogin</comment>
        <translation>Avvia all’accesso</translation>
    </message>
    <message>
        <source>Open Preview Window</source>
        <comment>trayOpenPreview</comment>
        <translation>Apri la finestra di anteprima</translation>
    </message>
    <message>
        <source>Pause Auto Activation</source>
        <comment>trayPauseAuto</comment>
        <translation>Sospendi l’attivazione automatica</translation>
    </message>
    <message>
        <source>Quit</source>
        <comment>trayQuit</comment>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Settings…</source>
        <comment>traySettings</comment>
        <translation>Impostazioni…</translation>
    </message>
    <message>
        <source>Start Velanto</source>
        <comment>trayStartScreensaver</comment>
        <translation>Avvia Velanto</translation>
    </message>
    <message>
        <source>Support / Feedback</source>
        <comment>traySupport</comment>
        <translation>Assistenza / Feedback</translation>
    </message>
    <message>
        <source>Velanto — Active (%1 min)</source>
        <comment>trayTooltipActive</comment>
        <translation>Velanto — Attivo (%1 min)</translation>
    </message>
    <message>
        <source>Velanto — Paused</source>
        <comment>trayTooltipPaused</comment>
        <translation>Velanto — In pausa</translation>
    </message>
    <message>
        <source>Velanto — Art Frame Active</source>
        <comment>trayTooltipRunning</comment>
        <translation>Velanto — Cornice d’arte attiva</translation>
    </message>
    <message>
        <source>Update available: v%1</source>
        <comment>updateAvailableTitle</comment>
        <translation>Aggiornamento disponibile: v%1</translation>
    </message>
    <message>
        <source>Skip this version</source>
        <comment>updateDismissButton</comment>
        <translation>Salta questa versione</translation>
    </message>
    <message>
        <source>Download</source>
        <comment>updateDownloadButton</comment>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>You must update Velanto to continue.</source>
        <comment>updateForcedBody</comment>
        <translation>Devi aggiornare Velanto per continuare.</translation>
    </message>
    <message>
        <source>Update Required</source>
        <comment>updateForcedTitle</comment>
        <translation>Aggiornamento obbligatorio</translation>
    </message>
    <message>
        <source>Up to date</source>
        <comment>upToDateStatus</comment>
        <translation>Aggiornato</translation>
    </message>
    <message>
        <source>Disk space for downloaded paintings</source>
        <comment>museumBudgetLabel</comment>
        <translation>Spazio su disco per i dipinti scaricati</translation>
    </message>
    <message>
        <source>Public-domain paintings from open-access collections, each large enough to look sharp on your screen, downloaded while Velanto waits in the tray. Nothing is downloaded until you turn a collection on.</source>
        <comment>museumCollectionsIntro</comment>
        <translation>Dipinti di pubblico dominio da collezioni ad accesso aperto, ciascuno abbastanza grande da apparire nitido sul tuo schermo, scaricati mentre Velanto attende nell’area di notifica. Nulla viene scaricato finché non attivi una collezione.</translation>
    </message>
    <message>
        <source>Otherwise scheduled downloads wait for a network without a data cap</source>
        <comment>museumMeteredDesc</comment>
        <translation>Altrimenti i download pianificati attendono una rete senza limite di dati</translation>
    </message>
    <message>
        <source>Download on Metered Connections</source>
        <comment>museumMeteredTitle</comment>
        <translation>Scarica anche con connessioni a consumo</translation>
    </message>
    <message>
        <source>%1 paintings downloaded</source>
        <comment>museumPaintingsCount</comment>
        <translation>%1 dipinti scaricati</translation>
    </message>
    <message>
        <source>No paintings downloaded yet</source>
        <comment>museumPaintingsNone</comment>
        <translation>Ancora nessun dipinto scaricato</translation>
    </message>
    <message>
        <source>1 painting downloaded</source>
        <comment>museumPaintingsOne</comment>
        <translation>1 dipinto scaricato</translation>
    </message>
    <message>
        <source>Refresh now</source>
        <comment>museumRefreshNowButton</comment>
        <translation>Aggiorna ora</translation>
    </message>
    <message>
        <source>Remove downloaded paintings</source>
        <comment>museumRemoveDownloadedButton</comment>
        <translation>Rimuovi i dipinti scaricati</translation>
    </message>
    <message>
        <source>The disk space is used up: choose more or remove paintings</source>
        <comment>museumStatusBudgetFull</comment>
        <translation>Lo spazio su disco è esaurito: scegline di più o rimuovi dei dipinti</translation>
    </message>
    <message>
        <source>Paused while Velanto was showing; continues in the tray</source>
        <comment>museumStatusCancelled</comment>
        <translation>In pausa mentre Velanto era attivo; riprende nell’area di notifica</translation>
    </message>
    <message>
        <source>Last refresh: %1</source>
        <comment>museumStatusLastRefresh</comment>
        <translation>Ultimo aggiornamento: %1</translation>
    </message>
    <message>
        <source>Skipped on a metered connection</source>
        <comment>museumStatusMetered</comment>
        <translation>Saltato su una connessione a consumo</translation>
    </message>
    <message>
        <source>Not refreshed yet</source>
        <comment>museumStatusNever</comment>
        <translation>Non ancora aggiornato</translation>
    </message>
    <message>
        <source>No connection to the museums; the paintings already here stay</source>
        <comment>museumStatusNoConnection</comment>
        <translation>Nessuna connessione ai musei; i dipinti già presenti restano</translation>
    </message>
    <message>
        <source>Turn on a museum to bring its paintings to the wall</source>
        <comment>museumStatusOff</comment>
        <translation>Attiva un museo per portare i suoi dipinti sulla parete</translation>
    </message>
    <message>
        <source>%1 is not answering at the moment; trying again later</source>
        <comment>museumStatusRateLimited</comment>
        <translation>%1 al momento non risponde; nuovo tentativo più tardi</translation>
    </message>
    <message>
        <source>Downloading paintings: %1 of %2</source>
        <comment>museumStatusRunning</comment>
        <translation>Download dei dipinti: %1 di %2</translation>
    </message>
    <message>
        <source>%1 did not answer as expected; trying again tomorrow</source>
        <comment>museumStatusUnavailable</comment>
        <translation>%1 non ha risposto come previsto; nuovo tentativo domani</translation>
    </message>
    <message>
        <source>%1 could not be reached</source>
        <comment>museumStatusUnreachable</comment>
        <translation>Impossibile raggiungere %1</translation>
    </message>
    <message>
        <source>MUSEUM COLLECTIONS</source>
        <comment>sectionMuseumCollections</comment>
        <translation>COLLEZIONI DEI MUSEI</translation>
    </message>
    <message>
        <source>Public-domain paintings from open collections, each one sharp on your screen</source>
        <comment>welcomeMuseumsDesc</comment>
        <translation>Dipinti di pubblico dominio da collezioni aperte, ciascuno nitido sul tuo schermo</translation>
    </message>
    <message>
        <source>Paintings from Great Museums</source>
        <comment>welcomeMuseumsTitle</comment>
        <translation>Dipinti dai grandi musei</translation>
    </message>
    <message>
        <source>Could not check for updates</source>
        <comment>updateCheckFailedStatus</comment>
        <translation>Impossibile verificare gli aggiornamenti</translation>
    </message>
    <message>
        <source>%1 stopped sending part way; trying again later</source>
        <comment>museumStatusTimedOut</comment>
        <translation>%1 ha smesso di inviare a metà; nuovo tentativo più tardi</translation>
    </message>
    <message>
        <source>Danish and European paintings from the National Gallery of Denmark, at the size of your screen</source>
        <comment>museumSmkDesc</comment>
        <translation>Dipinti danesi ed europei della Galleria nazionale di Danimarca, alla dimensione del tuo schermo</translation>
    </message>
    <message>
        <source>Photographs of paintings chosen as the best on Wikimedia Commons; public domain and CC0 only</source>
        <comment>museumCommonsDesc</comment>
        <translation>Fotografie di dipinti scelte come le migliori su Wikimedia Commons; solo pubblico dominio e CC0</translation>
    </message>
    <message>
        <source>Credit</source>
        <comment>aboutCreditLabel</comment>
        <translation>Provenienza</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>aboutDateLabel</comment>
        <translation>Data</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <comment>aboutDimensionsLabel</comment>
        <translation>Dimensioni</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>aboutMediumLabel</comment>
        <translation>Tecnica</translation>
    </message>
    <message>
        <source>Museum</source>
        <comment>aboutMuseumLabel</comment>
        <translation>Museo</translation>
    </message>
    <message>
        <source>Open the museum&apos;s page</source>
        <comment>aboutOpenMuseumPage</comment>
        <translation>Apri la pagina del museo</translation>
    </message>
    <message>
        <source>About This Painting</source>
        <comment>aboutPaintingTitle</comment>
        <translation>Informazioni su questo dipinto</translation>
    </message>
    <message>
        <source>Hidden paintings: %1</source>
        <comment>hiddenPaintingsCount</comment>
        <translation>Dipinti nascosti: %1</translation>
    </message>
    <message>
        <source>No hidden paintings. Press H during the show, or use the preview or the tray menu, to hide one you never want to see again.</source>
        <comment>hiddenPaintingsEmpty</comment>
        <translation>Nessun dipinto nascosto. Premi H durante l’esposizione, oppure usa l’anteprima o il menu dell’area di notifica, per nasconderne uno che non vuoi più vedere.</translation>
    </message>
    <message>
        <source>About this painting (A)</source>
        <comment>previewAboutTooltip</comment>
        <translation>Informazioni su questo dipinto (A)</translation>
    </message>
    <message>
        <source>Favourite (L)</source>
        <comment>previewFavouriteTooltip</comment>
        <translation>Preferito (L)</translation>
    </message>
    <message>
        <source>Hide this painting for good (H)</source>
        <comment>previewHideTooltip</comment>
        <translation>Nascondi per sempre questo dipinto (H)</translation>
    </message>
    <message>
        <source>HIDDEN PAINTINGS</source>
        <comment>sectionHiddenPaintings</comment>
        <translation>DIPINTI NASCOSTI</translation>
    </message>
    <message>
        <source>Show again</source>
        <comment>showAgainButton</comment>
        <translation>Mostra di nuovo</translation>
    </message>
    <message>
        <source>♥ Added to favourites: %1</source>
        <comment>statusFavouriteAdded</comment>
        <translation>♥ Aggiunto ai preferiti: %1</translation>
    </message>
    <message>
        <source>Removed from favourites: %1</source>
        <comment>statusFavouriteRemoved</comment>
        <translation>Rimosso dai preferiti: %1</translation>
    </message>
    <message>
        <source>The last painting on the wall cannot be hidden</source>
        <comment>statusHideLastRefused</comment>
        <translation>L’ultimo dipinto alla parete non può essere nascosto</translation>
    </message>
    <message>
        <source>Hidden: “%1” will not be shown again</source>
        <comment>statusPaintingHidden</comment>
        <translation>Nascosto: «%1» non verrà più mostrato</translation>
    </message>
    <message>
        <source>About This Painting…</source>
        <comment>trayAboutPainting</comment>
        <translation>Informazioni su questo dipinto…</translation>
    </message>
    <message>
        <source>Favourite This Painting</source>
        <comment>trayFavouritePainting</comment>
        <translation>Questo dipinto tra i preferiti</translation>
    </message>
    <message>
        <source>Hide This Painting</source>
        <comment>trayHidePainting</comment>
        <translation>Nascondi questo dipinto</translation>
    </message>
</context>
</TS>
