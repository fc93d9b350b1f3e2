<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>AppLocalizations</name>
    <message>
        <source>Add Images</source>
        <comment>addArtworkFilesButton</comment>
        <translation>画像を追加</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <comment>addArtworkFolderButton</comment>
        <translation>フォルダーを追加</translation>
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
        <translation>ギャラリーホワイト</translation>
    </message>
    <message>
        <source>Monitor Bezel (Shadow)</source>
        <comment>bezelMonitorBezel</comment>
        <translation>モニターベゼル（影）</translation>
    </message>
    <message>
        <source>Frameless</source>
        <comment>bezelNone</comment>
        <translation>フレームなし</translation>
    </message>
    <message>
        <source>Natural Oak</source>
        <comment>bezelOak</comment>
        <translation>ナチュラルオーク</translation>
    </message>
    <message>
        <source>Obsidian Black</source>
        <comment>bezelObsidianBlack</comment>
        <translation>オブシディアンブラック</translation>
    </message>
    <message>
        <source>Walnut</source>
        <comment>bezelWalnut</comment>
        <translation>ウォールナット</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <comment>checkForUpdatesButton</comment>
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>Clear All</source>
        <comment>clearCustomArtworksButton</comment>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>closeButton</comment>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Personal Collection</source>
        <comment>customArtworkMuseumLabel</comment>
        <translation>個人コレクション</translation>
    </message>
    <message>
        <source>Removed from My Artworks: %1</source>
        <comment>customArtworkRemovedStatus</comment>
        <translation>マイ作品から削除しました: %1</translation>
    </message>
    <message>
        <source>No new supported images (JPG, PNG, WebP) found.</source>
        <comment>customArtworksNoneFound</comment>
        <translation>対応する新しい画像（JPG、PNG、WebP）が見つかりませんでした。</translation>
    </message>
    <message>
        <source>Multi-Monitor Artwork Pairing</source>
        <comment>dualMonitorPairingLabel</comment>
        <translation>マルチモニターでの作品の組み合わせ</translation>
    </message>
    <message>
        <source>Independent by Orientation</source>
        <comment>dualPairingIndependent</comment>
        <translation>向きごとに個別</translation>
    </message>
    <message>
        <source>Same Artwork</source>
        <comment>dualPairingSameArtwork</comment>
        <translation>同じ作品</translation>
    </message>
    <message>
        <source>Fills the display without distorting aspect ratio</source>
        <comment>fitModeEdgeToEdgeDesc</comment>
        <translation>縦横比を崩さずに画面全体を埋めます</translation>
    </message>
    <message>
        <source>Edge-to-Edge</source>
        <comment>fitModeEdgeToEdgeTitle</comment>
        <translation>エッジ・トゥ・エッジ</translation>
    </message>
    <message>
        <source>Original ratio with mat board &amp; frame</source>
        <comment>fitModeSmartMatDesc</comment>
        <translation>元の比率のままマットと額縁で飾ります</translation>
    </message>
    <message>
        <source>Museum Passepartout</source>
        <comment>fitModeSmartMatTitle</comment>
        <translation>美術館マット</translation>
    </message>
    <message>
        <source>%1 h</source>
        <comment>hoursCount</comment>
        <translation>%1時間</translation>
    </message>
    <message>
        <source>Automatic idle detection is unavailable in this desktop session; you can still start Velanto manually from the tray or preview.</source>
        <comment>idleDetectionUnsupportedWarning</comment>
        <translation>このデスクトップセッションでは自動アイドル検出を利用できません。トレイまたはプレビューから Velanto を手動で起動することはできます。</translation>
    </message>
    <message>
        <source>Note: If your OS locks or sleeps the display sooner than this interval, Velanto cannot activate or remain visible over the lock screen.</source>
        <comment>idleTimeoutOsSleepNote</comment>
        <translation>注意：OS がこの時間より早く画面をロックまたはスリープすると、Velanto は起動できず、ロック画面の上に表示し続けることもできません。</translation>
    </message>
    <message>
        <source>Dim Night (%1%)</source>
        <comment>lightLevelDimNight</comment>
        <translation>夜間減光（%1%）</translation>
    </message>
    <message>
        <source>Full Digital (100%)</source>
        <comment>lightLevelFullDigital</comment>
        <translation>フルデジタル（100%）</translation>
    </message>
    <message>
        <source>Gallery Matte (%1%)</source>
        <comment>lightLevelGalleryMatte</comment>
        <translation>ギャラリーマット（%1%）</translation>
    </message>
    <message>
        <source>Museum Gray</source>
        <comment>matAntiqueGray</comment>
        <translation>ミュージアムグレー</translation>
    </message>
    <message>
        <source>Modern White</source>
        <comment>matModernWhite</comment>
        <translation>モダンホワイト</translation>
    </message>
    <message>
        <source>No Mat</source>
        <comment>matNone</comment>
        <translation>マットなし</translation>
    </message>
    <message>
        <source>Canvas Matte Light Level:</source>
        <comment>matteLightLevelLabel</comment>
        <translation>キャンバスマットの明るさ：</translation>
    </message>
    <message>
        <source>Warm Cream</source>
        <comment>matWarmCream</comment>
        <translation>ウォームクリーム</translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>minutesCount</comment>
        <translation>%1分</translation>
    </message>
    <message>
        <source>All Displays (Dual/Multi)</source>
        <comment>monitorAllMonitors</comment>
        <translation>すべてのディスプレイ（デュアル/マルチ）</translation>
    </message>
    <message>
        <source>Monitor Selection</source>
        <comment>monitorModeLabel</comment>
        <translation>モニターの選択</translation>
    </message>
    <message>
        <source>Primary Display</source>
        <comment>monitorPrimaryOnly</comment>
        <translation>メインディスプレイ</translation>
    </message>
    <message>
        <source>Choose Display</source>
        <comment>monitorSelectedMonitor</comment>
        <translation>ディスプレイを選択</translation>
    </message>
    <message>
        <source>%1 custom artworks active</source>
        <comment>myArtworksCount</comment>
        <translation>%1 点のカスタム作品が有効</translation>
    </message>
    <message>
        <source>No custom artworks added yet.</source>
        <comment>myArtworksEmpty</comment>
        <translation>カスタム作品はまだ追加されていません。</translation>
    </message>
    <message>
        <source>Next painting</source>
        <comment>nextArtworkButton</comment>
        <translation>次の絵画</translation>
    </message>
    <message>
        <source>Velanto activates automatically when your computer is idle and lives quietly in your system tray when closed. Open Settings anytime with the gear icon, right-click, or the S key.</source>
        <comment>onboardingBody</comment>
        <translation>Velanto はコンピューターがアイドル状態になると自動的に起動し、閉じた後はシステムトレイで静かに待機します。設定は歯車アイコン、右クリック、または S キーでいつでも開けます。</translation>
    </message>
    <message>
        <source>Got it</source>
        <comment>onboardingGotItButton</comment>
        <translation>了解しました</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <comment>onboardingOpenSettingsButton</comment>
        <translation>設定を開く</translation>
    </message>
    <message>
        <source>Welcome to Velanto</source>
        <comment>onboardingTitle</comment>
        <translation>Velanto へようこそ</translation>
    </message>
    <message>
        <source>All</source>
        <comment>orientationAll</comment>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Auto Match Screen</source>
        <comment>orientationAutoMatch</comment>
        <translation>画面に自動で合わせる</translation>
    </message>
    <message>
        <source>Wide</source>
        <comment>orientationBadgeLandscape</comment>
        <translation>横長</translation>
    </message>
    <message>
        <source>Vertical</source>
        <comment>orientationBadgePortrait</comment>
        <translation>縦長</translation>
    </message>
    <message>
        <source>Ultrawide</source>
        <comment>orientationBadgeUltrawide</comment>
        <translation>ウルトラワイド</translation>
    </message>
    <message>
        <source>Wide</source>
        <comment>orientationLandscapeOnly</comment>
        <translation>横長のみ</translation>
    </message>
    <message>
        <source>Vertical</source>
        <comment>orientationPortraitOnly</comment>
        <translation>縦長のみ</translation>
    </message>
    <message>
        <source>Artwork Orientation</source>
        <comment>orientationPreferenceLabel</comment>
        <translation>作品の向き</translation>
    </message>
    <message>
        <source>Previous painting</source>
        <comment>previousArtworkButton</comment>
        <translation>前の絵画</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <comment>removeCustomArtworkButton</comment>
        <translation>%1 を削除</translation>
    </message>
    <message>
        <source>Remove this image</source>
        <comment>removeCurrentCustomArtworkButton</comment>
        <translation>この画像を削除</translation>
    </message>
    <message>
        <source>Settings (S)</source>
        <comment>previewSettingsTooltip</comment>
        <translation>設定 (S)</translation>
    </message>
    <message>
        <source>Start Art Frame</source>
        <comment>previewStartScreensaverTooltip</comment>
        <translation>アートフレームを開始</translation>
    </message>
    <message>
        <source>Primary</source>
        <comment>primaryMonitorBadge</comment>
        <translation>メイン</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <comment>resetSettingsButton</comment>
        <translation>設定をリセット</translation>
    </message>
    <message>
        <source>Settings reset to defaults.</source>
        <comment>resetSettingsDone</comment>
        <translation>設定を既定値に戻しました。</translation>
    </message>
    <message>
        <source>Edge-to-Edge Mode: Aspect ratio is strictly preserved while focusing on the focal point full-bleed.</source>
        <comment>edgeToEdgeModeNote</comment>
        <translation>エッジ・トゥ・エッジモード：縦横比を厳密に保ったまま、焦点を中心に画面いっぱいに表示します。</translation>
    </message>
    <message>
        <source>Never</source>
        <comment>screenOffNever</comment>
        <translation>しない</translation>
    </message>
    <message>
        <source>Counted from the start of the show. The painting stays while the screen sleeps; any key or mouse movement wakes it and ends the show.</source>
        <comment>screenOffNote</comment>
        <translation>表示の開始から数えます。画面が休んでいる間も絵画はそのままで、キー操作やマウスの動きで画面が戻り、表示が終わります。</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <comment>secondsCount</comment>
        <translation>%1秒</translation>
    </message>
    <message>
        <source>ARTWORK ROTATION INTERVAL</source>
        <comment>sectionArtworkRotation</comment>
        <translation>作品の切り替え間隔</translation>
    </message>
    <message>
        <source>FRAME BEZEL</source>
        <comment>sectionBezelStyle</comment>
        <translation>額縁</translation>
    </message>
    <message>
        <source>DESKTOP &amp; SYSTEM</source>
        <comment>sectionDesktopSystem</comment>
        <translation>デスクトップとシステム</translation>
    </message>
    <message>
        <source>DISPLAY MODE</source>
        <comment>sectionDisplayMode</comment>
        <translation>表示モード</translation>
    </message>
    <message>
        <source>DISPLAY &amp; ORIENTATION</source>
        <comment>sectionDisplayOrientation</comment>
        <translation>ディスプレイと向き</translation>
    </message>
    <message>
        <source>ART FRAME IDLE TIMEOUT</source>
        <comment>sectionIdleTimeout</comment>
        <translation>アートフレームまでの待機時間</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <comment>sectionLanguage</comment>
        <translation>言語</translation>
    </message>
    <message>
        <source>MAT (PASSEPARTOUT) STYLE</source>
        <comment>sectionMatStyle</comment>
        <translation>マット（パスパルトゥー）のスタイル</translation>
    </message>
    <message>
        <source>MY ARTWORKS</source>
        <comment>sectionMyArtworks</comment>
        <translation>マイ作品</translation>
    </message>
    <message>
        <source>TURN THE SCREEN OFF AFTER</source>
        <comment>sectionScreenOff</comment>
        <translation>画面をオフにするまで</translation>
    </message>
    <message>
        <source>Click to change settings; right-click or press Esc to close.</source>
        <comment>settingsSubtitle</comment>
        <translation>クリックで設定を変更、右クリックまたは Esc キーで閉じます。</translation>
    </message>
    <message>
        <source>VELANTO — SETTINGS</source>
        <comment>settingsTitle</comment>
        <translation>VELANTO — 設定</translation>
    </message>
    <message>
        <source>Start Velanto Now</source>
        <comment>startScreensaverNowButton</comment>
        <translation>今すぐ Velanto を開始</translation>
    </message>
    <message>
        <source>Dim Gallery Night Light (72%)</source>
        <comment>statusLightDimNight</comment>
        <translation>ギャラリーの夜間減光（72%）</translation>
    </message>
    <message>
        <source>Full Digital Monitor Brightness (100%)</source>
        <comment>statusLightFull</comment>
        <translation>モニターのフルデジタル輝度（100%）</translation>
    </message>
    <message>
        <source>Gallery Matte Canvas Light (85% - Natural Gallery)</source>
        <comment>statusLightGallery</comment>
        <translation>ギャラリーマットのキャンバス照明（85% - 自然なギャラリー）</translation>
    </message>
    <message>
        <source>System Default</source>
        <comment>systemLanguageLabel</comment>
        <translation>システムの既定</translation>
    </message>
    <message>
        <source>Softens harsh LED glare for a natural gallery canvas look</source>
        <comment>toggleAmbientDimmingDesc</comment>
        <translation>LED のまぶしさを和らげ、ギャラリーのキャンバスのような自然な見た目にします</translation>
    </message>
    <message>
        <source>Gallery Matte Backlight Dimming</source>
        <comment>toggleAmbientDimmingTitle</comment>
        <translation>ギャラリーマット減光</translation>
    </message>
    <message>
        <source>Every few minutes the whole picture glides a few pixels, too slowly to notice, and the plaque takes a new place with each painting.</source>
        <comment>toggleBurnInCareDesc</comment>
        <translation>数分ごとに画面全体が気づかないほどゆっくりと数ピクセル移動し、銘板は作品ごとに位置を変えます。</translation>
    </message>
    <message>
        <source>Protect the screen from burn-in</source>
        <comment>toggleBurnInCareTitle</comment>
        <translation>画面の焼き付きを防ぐ</translation>
    </message>
    <message>
        <source>Adds subtle physical oil-on-canvas matte grain</source>
        <comment>toggleCanvasTextureDesc</comment>
        <translation>油彩キャンバスのような繊細なマットの質感を加えます</translation>
    </message>
    <message>
        <source>Canvas Texture</source>
        <comment>toggleCanvasTextureTitle</comment>
        <translation>キャンバステクスチャ</translation>
    </message>
    <message>
        <source>Starts silently in the system tray at login</source>
        <comment>toggleLaunchAtLoginDesc</comment>
        <translation>ログイン時にシステムトレイで静かに起動します</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <comment>toggleLaunchAtLoginTitle</comment>
        <translation>ログイン時に起動</translation>
    </message>
    <message>
        <source>Autostart is not supported on this platform</source>
        <comment>toggleLaunchAtLoginUnsupported</comment>
        <translation>このプラットフォームでは自動起動に対応していません</translation>
    </message>
    <message>
        <source>Triggers the OS lock screen when exiting the art frame</source>
        <comment>toggleLockOnExitDesc</comment>
        <translation>アートフレームの終了時に OS のロック画面を表示します</translation>
    </message>
    <message>
        <source>Lock Screen on Exit</source>
        <comment>toggleLockOnExitTitle</comment>
        <translation>終了時に画面をロック</translation>
    </message>
    <message>
        <source>Displays artwork title and museum at the bottom</source>
        <comment>toggleMuseumPlaqueDesc</comment>
        <translation>作品名と美術館を下部に表示します</translation>
    </message>
    <message>
        <source>Museum Info Plaque</source>
        <comment>toggleMuseumPlaqueTitle</comment>
        <translation>美術館プレート</translation>
    </message>
    <message>
        <source>Temporarily pauses automatic activation on idle</source>
        <comment>togglePauseAutoDesc</comment>
        <translation>アイドル時の自動起動を一時的に停止します</translation>
    </message>
    <message>
        <source>Pause Auto Activation</source>
        <comment>togglePauseAutoTitle</comment>
        <translation>自動起動を一時停止</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <comment>trayLaunchAtLogin</comment>
        <translation>ログイン時に起動</translation>
    </message>
    <message>
        <source>Open Preview Window</source>
        <comment>trayOpenPreview</comment>
        <translation>プレビューウィンドウを開く</translation>
    </message>
    <message>
        <source>Pause Auto Activation</source>
        <comment>trayPauseAuto</comment>
        <translation>自動起動を一時停止</translation>
    </message>
    <message>
        <source>Quit</source>
        <comment>trayQuit</comment>
        <translation>終了</translation>
    </message>
    <message>
        <source>Settings…</source>
        <comment>traySettings</comment>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Start Velanto</source>
        <comment>trayStartScreensaver</comment>
        <translation>Velanto を開始</translation>
    </message>
    <message>
        <source>Support / Feedback</source>
        <comment>traySupport</comment>
        <translation>サポート / フィードバック</translation>
    </message>
    <message>
        <source>Velanto — Active (%1 min)</source>
        <comment>trayTooltipActive</comment>
        <translation>Velanto — 有効（%1分）</translation>
    </message>
    <message>
        <source>Velanto — Paused</source>
        <comment>trayTooltipPaused</comment>
        <translation>Velanto — 一時停止中</translation>
    </message>
    <message>
        <source>Velanto — Art Frame Active</source>
        <comment>trayTooltipRunning</comment>
        <translation>Velanto — アートフレーム表示中</translation>
    </message>
    <message>
        <source>Update available: v%1</source>
        <comment>updateAvailableTitle</comment>
        <translation>アップデートがあります：v%1</translation>
    </message>
    <message>
        <source>Skip this version</source>
        <comment>updateDismissButton</comment>
        <translation>このバージョンをスキップ</translation>
    </message>
    <message>
        <source>Download</source>
        <comment>updateDownloadButton</comment>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>You must update Velanto to continue.</source>
        <comment>updateForcedBody</comment>
        <translation>続行するには Velanto をアップデートする必要があります。</translation>
    </message>
    <message>
        <source>Update Required</source>
        <comment>updateForcedTitle</comment>
        <translation>アップデートが必要です</translation>
    </message>
    <message>
        <source>Up to date</source>
        <comment>upToDateStatus</comment>
        <translation>最新です</translation>
    </message>
    <message>
        <source>Disk space for downloaded paintings</source>
        <comment>museumBudgetLabel</comment>
        <translation>ダウンロードした絵画に使うディスク容量</translation>
    </message>
    <message>
        <source>Public-domain paintings from open-access collections, each large enough to look sharp on your screen, downloaded while Velanto waits in the tray. Nothing is downloaded until you turn a collection on.</source>
        <comment>museumCollectionsIntro</comment>
        <translation>オープンアクセスのコレクションからのパブリックドメイン絵画を、画面でくっきり見える大きさで、Velanto がトレイで待機している間にダウンロードします。コレクションをオンにするまで何もダウンロードされません。</translation>
    </message>
    <message>
        <source>Otherwise scheduled downloads wait for a network without a data cap</source>
        <comment>museumMeteredDesc</comment>
        <translation>オフの場合、定期ダウンロードは通信量制限のないネットワークを待ちます</translation>
    </message>
    <message>
        <source>Download on Metered Connections</source>
        <comment>museumMeteredTitle</comment>
        <translation>従量制課金接続でもダウンロード</translation>
    </message>
    <message>
        <source>%1 paintings downloaded</source>
        <comment>museumPaintingsCount</comment>
        <translation>%1 点の絵画をダウンロード済み</translation>
    </message>
    <message>
        <source>No paintings downloaded yet</source>
        <comment>museumPaintingsNone</comment>
        <translation>まだ絵画はダウンロードされていません</translation>
    </message>
    <message>
        <source>1 painting downloaded</source>
        <comment>museumPaintingsOne</comment>
        <translation>1 点の絵画をダウンロード済み</translation>
    </message>
    <message>
        <source>Refresh now</source>
        <comment>museumRefreshNowButton</comment>
        <translation>今すぐ更新</translation>
    </message>
    <message>
        <source>Remove downloaded paintings</source>
        <comment>museumRemoveDownloadedButton</comment>
        <translation>ダウンロードした絵画を削除</translation>
    </message>
    <message>
        <source>The disk space is used up: choose more or remove paintings</source>
        <comment>museumStatusBudgetFull</comment>
        <translation>ディスク容量を使い切りました。容量を増やすか絵画を削除してください</translation>
    </message>
    <message>
        <source>Paused while Velanto was showing; continues in the tray</source>
        <comment>museumStatusCancelled</comment>
        <translation>Velanto の表示中は一時停止しました。トレイで再開します</translation>
    </message>
    <message>
        <source>Last refresh: %1</source>
        <comment>museumStatusLastRefresh</comment>
        <translation>最終更新：%1</translation>
    </message>
    <message>
        <source>Skipped on a metered connection</source>
        <comment>museumStatusMetered</comment>
        <translation>従量制課金接続のためスキップしました</translation>
    </message>
    <message>
        <source>Not refreshed yet</source>
        <comment>museumStatusNever</comment>
        <translation>まだ更新していません</translation>
    </message>
    <message>
        <source>No connection to the museums; the paintings already here stay</source>
        <comment>museumStatusNoConnection</comment>
        <translation>美術館に接続できません。ダウンロード済みの絵画はそのまま残ります</translation>
    </message>
    <message>
        <source>Turn on a museum to bring its paintings to the wall</source>
        <comment>museumStatusOff</comment>
        <translation>美術館をオンにすると、その絵画が壁に飾られます</translation>
    </message>
    <message>
        <source>%1 is not answering at the moment; trying again later</source>
        <comment>museumStatusRateLimited</comment>
        <translation>%1 は現在応答していません。後でもう一度試します</translation>
    </message>
    <message>
        <source>Downloading paintings: %1 of %2</source>
        <comment>museumStatusRunning</comment>
        <translation>絵画をダウンロード中：%1 / %2</translation>
    </message>
    <message>
        <source>%1 did not answer as expected; trying again tomorrow</source>
        <comment>museumStatusUnavailable</comment>
        <translation>%1 から想定どおりの応答がありませんでした。明日もう一度試します</translation>
    </message>
    <message>
        <source>%1 could not be reached</source>
        <comment>museumStatusUnreachable</comment>
        <translation>%1 に接続できませんでした</translation>
    </message>
    <message>
        <source>MUSEUM COLLECTIONS</source>
        <comment>sectionMuseumCollections</comment>
        <translation>美術館コレクション</translation>
    </message>
    <message>
        <source>Public-domain paintings from open collections, each one sharp on your screen</source>
        <comment>welcomeMuseumsDesc</comment>
        <translation>オープンなコレクションのパブリックドメイン絵画。どれも画面でくっきり表示されます</translation>
    </message>
    <message>
        <source>Paintings from Great Museums</source>
        <comment>welcomeMuseumsTitle</comment>
        <translation>名だたる美術館の絵画</translation>
    </message>
    <message>
        <source>Could not check for updates</source>
        <comment>updateCheckFailedStatus</comment>
        <translation>アップデートを確認できませんでした</translation>
    </message>
    <message>
        <source>%1 stopped sending part way; trying again later</source>
        <comment>museumStatusTimedOut</comment>
        <translation>%1 からの送信が途中で止まりました。後でもう一度試します</translation>
    </message>
    <message>
        <source>Danish and European paintings from the National Gallery of Denmark, at the size of your screen</source>
        <comment>museumSmkDesc</comment>
        <translation>デンマーク国立美術館のデンマークとヨーロッパの絵画を、画面に合った大きさで</translation>
    </message>
    <message>
        <source>Photographs of paintings chosen as the best on Wikimedia Commons; public domain and CC0 only</source>
        <comment>museumCommonsDesc</comment>
        <translation>Wikimedia Commons で優れた画像に選ばれた絵画の写真。パブリックドメインと CC0 のみ</translation>
    </message>
    <message>
        <source>Credit</source>
        <comment>aboutCreditLabel</comment>
        <translation>クレジット</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>aboutDateLabel</comment>
        <translation>制作年</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <comment>aboutDimensionsLabel</comment>
        <translation>寸法</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>aboutMediumLabel</comment>
        <translation>技法</translation>
    </message>
    <message>
        <source>Museum</source>
        <comment>aboutMuseumLabel</comment>
        <translation>所蔵</translation>
    </message>
    <message>
        <source>Open the museum&apos;s page</source>
        <comment>aboutOpenMuseumPage</comment>
        <translation>美術館のページを開く</translation>
    </message>
    <message>
        <source>About This Painting</source>
        <comment>aboutPaintingTitle</comment>
        <translation>この絵について</translation>
    </message>
    <message>
        <source>Hidden paintings: %1</source>
        <comment>hiddenPaintingsCount</comment>
        <translation>非表示の絵：%1</translation>
    </message>
    <message>
        <source>No hidden paintings. Press H during the show, or use the preview or the tray menu, to hide one you never want to see again.</source>
        <comment>hiddenPaintingsEmpty</comment>
        <translation>非表示の絵はありません。二度と見たくない絵は、表示中に H キーを押すか、プレビューまたはトレイメニューから非表示にできます。</translation>
    </message>
    <message>
        <source>About this painting (A)</source>
        <comment>previewAboutTooltip</comment>
        <translation>この絵について (A)</translation>
    </message>
    <message>
        <source>Favourite (L)</source>
        <comment>previewFavouriteTooltip</comment>
        <translation>お気に入り (L)</translation>
    </message>
    <message>
        <source>Hide this painting for good (H)</source>
        <comment>previewHideTooltip</comment>
        <translation>この絵を今後表示しない (H)</translation>
    </message>
    <message>
        <source>HIDDEN PAINTINGS</source>
        <comment>sectionHiddenPaintings</comment>
        <translation>非表示の絵</translation>
    </message>
    <message>
        <source>Show again</source>
        <comment>showAgainButton</comment>
        <translation>再び表示</translation>
    </message>
    <message>
        <source>♥ Added to favourites: %1</source>
        <comment>statusFavouriteAdded</comment>
        <translation>♥ お気に入りに追加：%1</translation>
    </message>
    <message>
        <source>Removed from favourites: %1</source>
        <comment>statusFavouriteRemoved</comment>
        <translation>お気に入りから削除：%1</translation>
    </message>
    <message>
        <source>The last painting on the wall cannot be hidden</source>
        <comment>statusHideLastRefused</comment>
        <translation>壁に残る最後の絵は非表示にできません</translation>
    </message>
    <message>
        <source>Hidden: “%1” will not be shown again</source>
        <comment>statusPaintingHidden</comment>
        <translation>非表示：「%1」は今後表示されません</translation>
    </message>
    <message>
        <source>About This Painting…</source>
        <comment>trayAboutPainting</comment>
        <translation>この絵について…</translation>
    </message>
    <message>
        <source>Favourite This Painting</source>
        <comment>trayFavouritePainting</comment>
        <translation>この絵をお気に入りにする</translation>
    </message>
    <message>
        <source>Hide This Painting</source>
        <comment>trayHidePainting</comment>
        <translation>この絵を非表示にする</translation>
    </message>
</context>
</TS>
