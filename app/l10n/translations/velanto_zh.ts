<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>AppLocalizations</name>
    <message>
        <source>Add Images</source>
        <comment>addArtworkFilesButton</comment>
        <translation>添加图片</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <comment>addArtworkFolderButton</comment>
        <translation>添加文件夹</translation>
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
        <translation>画廊白</translation>
    </message>
    <message>
        <source>Monitor Bezel (Shadow)</source>
        <comment>bezelMonitorBezel</comment>
        <translation>显示器边框（阴影）</translation>
    </message>
    <message>
        <source>Frameless</source>
        <comment>bezelNone</comment>
        <translation>无边框</translation>
    </message>
    <message>
        <source>Natural Oak</source>
        <comment>bezelOak</comment>
        <translation>天然橡木</translation>
    </message>
    <message>
        <source>Obsidian Black</source>
        <comment>bezelObsidianBlack</comment>
        <translation>曜石黑</translation>
    </message>
    <message>
        <source>Walnut</source>
        <comment>bezelWalnut</comment>
        <translation>胡桃木</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <comment>checkForUpdatesButton</comment>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Clear All</source>
        <comment>clearCustomArtworksButton</comment>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>closeButton</comment>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Personal Collection</source>
        <comment>customArtworkMuseumLabel</comment>
        <translation>个人收藏</translation>
    </message>
    <message>
        <source>Removed from My Artworks: %1</source>
        <comment>customArtworkRemovedStatus</comment>
        <translation>已从我的作品中移除：%1</translation>
    </message>
    <message>
        <source>No new supported images (JPG, PNG, WebP) found.</source>
        <comment>customArtworksNoneFound</comment>
        <translation>未找到新的受支持图片（JPG、PNG、WebP）。</translation>
    </message>
    <message>
        <source>Multi-Monitor Artwork Pairing</source>
        <comment>dualMonitorPairingLabel</comment>
        <translation>多显示器作品搭配</translation>
    </message>
    <message>
        <source>Independent by Orientation</source>
        <comment>dualPairingIndependent</comment>
        <translation>按方向独立选择</translation>
    </message>
    <message>
        <source>Same Artwork</source>
        <comment>dualPairingSameArtwork</comment>
        <translation>相同作品</translation>
    </message>
    <message>
        <source>Fills the display without distorting aspect ratio</source>
        <comment>fitModeEdgeToEdgeDesc</comment>
        <translation>填满屏幕且不扭曲宽高比</translation>
    </message>
    <message>
        <source>Edge-to-Edge</source>
        <comment>fitModeEdgeToEdgeTitle</comment>
        <translation>全屏铺满</translation>
    </message>
    <message>
        <source>Original ratio with mat board &amp; frame</source>
        <comment>fitModeSmartMatDesc</comment>
        <translation>保持原始比例，配卡纸与画框</translation>
    </message>
    <message>
        <source>Museum Passepartout</source>
        <comment>fitModeSmartMatTitle</comment>
        <translation>博物馆卡纸</translation>
    </message>
    <message>
        <source>%1 h</source>
        <comment>hoursCount</comment>
        <translation>%1小时</translation>
    </message>
    <message>
        <source>Automatic idle detection is unavailable in this desktop session; you can still start Velanto manually from the tray or preview.</source>
        <comment>idleDetectionUnsupportedWarning</comment>
        <translation>当前桌面会话不支持自动空闲检测；您仍可从系统托盘或预览窗口手动启动 Velanto。</translation>
    </message>
    <message>
        <source>Note: If your OS locks or sleeps the display sooner than this interval, Velanto cannot activate or remain visible over the lock screen.</source>
        <comment>idleTimeoutOsSleepNote</comment>
        <translation>注意：如果操作系统在此时间之前锁定屏幕或使其休眠，Velanto 将无法启动，也无法在锁屏界面上保持显示。</translation>
    </message>
    <message>
        <source>Dim Night (%1%)</source>
        <comment>lightLevelDimNight</comment>
        <translation>夜间暗光（%1%）</translation>
    </message>
    <message>
        <source>Full Digital (100%)</source>
        <comment>lightLevelFullDigital</comment>
        <translation>全数字亮度（100%）</translation>
    </message>
    <message>
        <source>Gallery Matte (%1%)</source>
        <comment>lightLevelGalleryMatte</comment>
        <translation>画廊哑光（%1%）</translation>
    </message>
    <message>
        <source>Museum Gray</source>
        <comment>matAntiqueGray</comment>
        <translation>博物馆灰</translation>
    </message>
    <message>
        <source>Modern White</source>
        <comment>matModernWhite</comment>
        <translation>现代白</translation>
    </message>
    <message>
        <source>No Mat</source>
        <comment>matNone</comment>
        <translation>无卡纸</translation>
    </message>
    <message>
        <source>Canvas Matte Light Level:</source>
        <comment>matteLightLevelLabel</comment>
        <translation>哑光画布亮度：</translation>
    </message>
    <message>
        <source>Warm Cream</source>
        <comment>matWarmCream</comment>
        <translation>暖奶油色</translation>
    </message>
    <message>
        <source>%1 min</source>
        <comment>minutesCount</comment>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>All Displays (Dual/Multi)</source>
        <comment>monitorAllMonitors</comment>
        <translation>所有显示器（双屏/多屏）</translation>
    </message>
    <message>
        <source>Monitor Selection</source>
        <comment>monitorModeLabel</comment>
        <translation>显示器选择</translation>
    </message>
    <message>
        <source>Primary Display</source>
        <comment>monitorPrimaryOnly</comment>
        <translation>主显示器</translation>
    </message>
    <message>
        <source>Choose Display</source>
        <comment>monitorSelectedMonitor</comment>
        <translation>选择显示器</translation>
    </message>
    <message>
        <source>%1 custom artworks active</source>
        <comment>myArtworksCount</comment>
        <translation>已启用 %1 幅自定义作品</translation>
    </message>
    <message>
        <source>No custom artworks added yet.</source>
        <comment>myArtworksEmpty</comment>
        <translation>尚未添加自定义作品。</translation>
    </message>
    <message>
        <source>Next painting</source>
        <comment>nextArtworkButton</comment>
        <translation>下一幅画作</translation>
    </message>
    <message>
        <source>Velanto activates automatically when your computer is idle and lives quietly in your system tray when closed. Open Settings anytime with the gear icon, right-click, or the S key.</source>
        <comment>onboardingBody</comment>
        <translation>Velanto 会在电脑空闲时自动启动，关闭后安静地驻留在系统托盘中。随时可通过齿轮图标、右键单击或 S 键打开设置。</translation>
    </message>
    <message>
        <source>Got it</source>
        <comment>onboardingGotItButton</comment>
        <translation>知道了</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <comment>onboardingOpenSettingsButton</comment>
        <translation>打开设置</translation>
    </message>
    <message>
        <source>Welcome to Velanto</source>
        <comment>onboardingTitle</comment>
        <translation>欢迎使用 Velanto</translation>
    </message>
    <message>
        <source>All</source>
        <comment>orientationAll</comment>
        <translation>全部</translation>
    </message>
    <message>
        <source>Auto Match Screen</source>
        <comment>orientationAutoMatch</comment>
        <translation>自动匹配屏幕</translation>
    </message>
    <message>
        <source>Wide</source>
        <comment>orientationBadgeLandscape</comment>
        <translation>横向</translation>
    </message>
    <message>
        <source>Vertical</source>
        <comment>orientationBadgePortrait</comment>
        <translation>纵向</translation>
    </message>
    <message>
        <source>Ultrawide</source>
        <comment>orientationBadgeUltrawide</comment>
        <translation>超宽</translation>
    </message>
    <message>
        <source>Wide</source>
        <comment>orientationLandscapeOnly</comment>
        <translation>仅横向</translation>
    </message>
    <message>
        <source>Vertical</source>
        <comment>orientationPortraitOnly</comment>
        <translation>仅纵向</translation>
    </message>
    <message>
        <source>Artwork Orientation</source>
        <comment>orientationPreferenceLabel</comment>
        <translation>作品方向</translation>
    </message>
    <message>
        <source>Previous painting</source>
        <comment>previousArtworkButton</comment>
        <translation>上一幅画作</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <comment>removeCustomArtworkButton</comment>
        <translation>移除 %1</translation>
    </message>
    <message>
        <source>Remove this image</source>
        <comment>removeCurrentCustomArtworkButton</comment>
        <translation>移除此图片</translation>
    </message>
    <message>
        <source>Settings (S)</source>
        <comment>previewSettingsTooltip</comment>
        <translation>设置 (S)</translation>
    </message>
    <message>
        <source>Start Art Frame</source>
        <comment>previewStartScreensaverTooltip</comment>
        <translation>启动艺术画框</translation>
    </message>
    <message>
        <source>Primary</source>
        <comment>primaryMonitorBadge</comment>
        <translation>主屏</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <comment>resetSettingsButton</comment>
        <translation>重置设置</translation>
    </message>
    <message>
        <source>Settings reset to defaults.</source>
        <comment>resetSettingsDone</comment>
        <translation>设置已恢复为默认值。</translation>
    </message>
    <message>
        <source>Edge-to-Edge Mode: Aspect ratio is strictly preserved while focusing on the focal point full-bleed.</source>
        <comment>edgeToEdgeModeNote</comment>
        <translation>全屏铺满模式：严格保持宽高比，并以焦点为中心铺满整个屏幕。</translation>
    </message>
    <message>
        <source>Never</source>
        <comment>screenOffNever</comment>
        <translation>从不</translation>
    </message>
    <message>
        <source>Counted from the start of the show. The painting stays while the screen sleeps; any key or mouse movement wakes it and ends the show.</source>
        <comment>screenOffNote</comment>
        <translation>从展示开始时计时。屏幕休眠期间画作保持不变；按任意键或移动鼠标即可唤醒屏幕并结束展示。</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <comment>secondsCount</comment>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>ARTWORK ROTATION INTERVAL</source>
        <comment>sectionArtworkRotation</comment>
        <translation>作品轮换间隔</translation>
    </message>
    <message>
        <source>FRAME BEZEL</source>
        <comment>sectionBezelStyle</comment>
        <translation>画框</translation>
    </message>
    <message>
        <source>DESKTOP &amp; SYSTEM</source>
        <comment>sectionDesktopSystem</comment>
        <translation>桌面与系统</translation>
    </message>
    <message>
        <source>DISPLAY MODE</source>
        <comment>sectionDisplayMode</comment>
        <translation>显示模式</translation>
    </message>
    <message>
        <source>DISPLAY &amp; ORIENTATION</source>
        <comment>sectionDisplayOrientation</comment>
        <translation>显示器与方向</translation>
    </message>
    <message>
        <source>ART FRAME IDLE TIMEOUT</source>
        <comment>sectionIdleTimeout</comment>
        <translation>艺术画框空闲等待时间</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <comment>sectionLanguage</comment>
        <translation>语言</translation>
    </message>
    <message>
        <source>MAT (PASSEPARTOUT) STYLE</source>
        <comment>sectionMatStyle</comment>
        <translation>卡纸（衬边）样式</translation>
    </message>
    <message>
        <source>MY ARTWORKS</source>
        <comment>sectionMyArtworks</comment>
        <translation>我的作品</translation>
    </message>
    <message>
        <source>TURN THE SCREEN OFF AFTER</source>
        <comment>sectionScreenOff</comment>
        <translation>多久后关闭屏幕</translation>
    </message>
    <message>
        <source>Click to change settings; right-click or press Esc to close.</source>
        <comment>settingsSubtitle</comment>
        <translation>点击可更改设置；右键单击或按 Esc 关闭。</translation>
    </message>
    <message>
        <source>VELANTO — SETTINGS</source>
        <comment>settingsTitle</comment>
        <translation>VELANTO — 设置</translation>
    </message>
    <message>
        <source>Start Velanto Now</source>
        <comment>startScreensaverNowButton</comment>
        <translation>立即启动 Velanto</translation>
    </message>
    <message>
        <source>Dim Gallery Night Light (72%)</source>
        <comment>statusLightDimNight</comment>
        <translation>画廊夜间柔光（72%）</translation>
    </message>
    <message>
        <source>Full Digital Monitor Brightness (100%)</source>
        <comment>statusLightFull</comment>
        <translation>显示器全数字亮度（100%）</translation>
    </message>
    <message>
        <source>Gallery Matte Canvas Light (85% - Natural Gallery)</source>
        <comment>statusLightGallery</comment>
        <translation>画廊哑光画布灯光（85% - 自然画廊）</translation>
    </message>
    <message>
        <source>System Default</source>
        <comment>systemLanguageLabel</comment>
        <translation>系统默认</translation>
    </message>
    <message>
        <source>Softens harsh LED glare for a natural gallery canvas look</source>
        <comment>toggleAmbientDimmingDesc</comment>
        <translation>柔化刺眼的 LED 光线，呈现自然的画廊画布质感</translation>
    </message>
    <message>
        <source>Gallery Matte Backlight Dimming</source>
        <comment>toggleAmbientDimmingTitle</comment>
        <translation>画廊哑光背光调暗</translation>
    </message>
    <message>
        <source>Every few minutes the whole picture glides a few pixels, too slowly to notice, and the plaque takes a new place with each painting.</source>
        <comment>toggleBurnInCareDesc</comment>
        <translation>每隔几分钟，整幅画面会缓慢平移几个像素，慢到难以察觉；铭牌也会随每幅画作换个位置。</translation>
    </message>
    <message>
        <source>Protect the screen from burn-in</source>
        <comment>toggleBurnInCareTitle</comment>
        <translation>防止屏幕烧屏</translation>
    </message>
    <message>
        <source>Adds subtle physical oil-on-canvas matte grain</source>
        <comment>toggleCanvasTextureDesc</comment>
        <translation>添加细腻的布面油画哑光纹理</translation>
    </message>
    <message>
        <source>Canvas Texture</source>
        <comment>toggleCanvasTextureTitle</comment>
        <translation>画布纹理</translation>
    </message>
    <message>
        <source>Starts silently in the system tray at login</source>
        <comment>toggleLaunchAtLoginDesc</comment>
        <translation>登录时在系统托盘中静默启动</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <comment>toggleLaunchAtLoginTitle</comment>
        <translation>登录时启动</translation>
    </message>
    <message>
        <source>Autostart is not supported on this platform</source>
        <comment>toggleLaunchAtLoginUnsupported</comment>
        <translation>此平台不支持开机自启</translation>
    </message>
    <message>
        <source>Triggers the OS lock screen when exiting the art frame</source>
        <comment>toggleLockOnExitDesc</comment>
        <translation>退出艺术画框时触发系统锁屏</translation>
    </message>
    <message>
        <source>Lock Screen on Exit</source>
        <comment>toggleLockOnExitTitle</comment>
        <translation>退出时锁定屏幕</translation>
    </message>
    <message>
        <source>Displays artwork title and museum at the bottom</source>
        <comment>toggleMuseumPlaqueDesc</comment>
        <translation>在底部显示作品名称和博物馆</translation>
    </message>
    <message>
        <source>Museum Info Plaque</source>
        <comment>toggleMuseumPlaqueTitle</comment>
        <translation>博物馆信息铭牌</translation>
    </message>
    <message>
        <source>Temporarily pauses automatic activation on idle</source>
        <comment>togglePauseAutoDesc</comment>
        <translation>暂时停止空闲时自动启动</translation>
    </message>
    <message>
        <source>Pause Auto Activation</source>
        <comment>togglePauseAutoTitle</comment>
        <translation>暂停自动启动</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <comment>trayLaunchAtLogin</comment>
        <translation>登录时启动</translation>
    </message>
    <message>
        <source>Open Preview Window</source>
        <comment>trayOpenPreview</comment>
        <translation>打开预览窗口</translation>
    </message>
    <message>
        <source>Pause Auto Activation</source>
        <comment>trayPauseAuto</comment>
        <translation>暂停自动启动</translation>
    </message>
    <message>
        <source>Quit</source>
        <comment>trayQuit</comment>
        <translation>退出</translation>
    </message>
    <message>
        <source>Settings…</source>
        <comment>traySettings</comment>
        <translation>设置…</translation>
    </message>
    <message>
        <source>Start Velanto</source>
        <comment>trayStartScreensaver</comment>
        <translation>启动 Velanto</translation>
    </message>
    <message>
        <source>Support / Feedback</source>
        <comment>traySupport</comment>
        <translation>支持 / 反馈</translation>
    </message>
    <message>
        <source>Velanto — Active (%1 min)</source>
        <comment>trayTooltipActive</comment>
        <translation>Velanto — 已启用（%1 分钟）</translation>
    </message>
    <message>
        <source>Velanto — Paused</source>
        <comment>trayTooltipPaused</comment>
        <translation>Velanto — 已暂停</translation>
    </message>
    <message>
        <source>Velanto — Art Frame Active</source>
        <comment>trayTooltipRunning</comment>
        <translation>Velanto — 艺术画框运行中</translation>
    </message>
    <message>
        <source>Update available: v%1</source>
        <comment>updateAvailableTitle</comment>
        <translation>有可用更新：v%1</translation>
    </message>
    <message>
        <source>Skip this version</source>
        <comment>updateDismissButton</comment>
        <translation>跳过此版本</translation>
    </message>
    <message>
        <source>Download</source>
        <comment>updateDownloadButton</comment>
        <translation>下载</translation>
    </message>
    <message>
        <source>You must update Velanto to continue.</source>
        <comment>updateForcedBody</comment>
        <translation>您必须更新 Velanto 才能继续使用。</translation>
    </message>
    <message>
        <source>Update Required</source>
        <comment>updateForcedTitle</comment>
        <translation>需要更新</translation>
    </message>
    <message>
        <source>Up to date</source>
        <comment>upToDateStatus</comment>
        <translation>已是最新版本</translation>
    </message>
    <message>
        <source>Disk space for downloaded paintings</source>
        <comment>museumBudgetLabel</comment>
        <translation>已下载画作可用的磁盘空间</translation>
    </message>
    <message>
        <source>Public-domain paintings from open-access collections, each large enough to look sharp on your screen, downloaded while Velanto waits in the tray. Nothing is downloaded until you turn a collection on.</source>
        <comment>museumCollectionsIntro</comment>
        <translation>来自开放获取馆藏的公有领域画作，每一幅都足够大，可在屏幕上清晰显示，在 Velanto 于系统托盘中等待时下载。在你开启某个馆藏之前，不会下载任何内容。</translation>
    </message>
    <message>
        <source>Otherwise scheduled downloads wait for a network without a data cap</source>
        <comment>museumMeteredDesc</comment>
        <translation>否则，定时下载会等待无流量限制的网络</translation>
    </message>
    <message>
        <source>Download on Metered Connections</source>
        <comment>museumMeteredTitle</comment>
        <translation>在按流量计费的连接上也下载</translation>
    </message>
    <message>
        <source>%1 paintings downloaded</source>
        <comment>museumPaintingsCount</comment>
        <translation>已下载 %1 幅画作</translation>
    </message>
    <message>
        <source>No paintings downloaded yet</source>
        <comment>museumPaintingsNone</comment>
        <translation>尚未下载任何画作</translation>
    </message>
    <message>
        <source>1 painting downloaded</source>
        <comment>museumPaintingsOne</comment>
        <translation>已下载 1 幅画作</translation>
    </message>
    <message>
        <source>Refresh now</source>
        <comment>museumRefreshNowButton</comment>
        <translation>立即刷新</translation>
    </message>
    <message>
        <source>Remove downloaded paintings</source>
        <comment>museumRemoveDownloadedButton</comment>
        <translation>移除已下载的画作</translation>
    </message>
    <message>
        <source>The disk space is used up: choose more or remove paintings</source>
        <comment>museumStatusBudgetFull</comment>
        <translation>磁盘空间已用完：请选择更大的空间或移除画作</translation>
    </message>
    <message>
        <source>Paused while Velanto was showing; continues in the tray</source>
        <comment>museumStatusCancelled</comment>
        <translation>Velanto 展示期间已暂停；将在系统托盘中继续</translation>
    </message>
    <message>
        <source>Last refresh: %1</source>
        <comment>museumStatusLastRefresh</comment>
        <translation>上次刷新：%1</translation>
    </message>
    <message>
        <source>Skipped on a metered connection</source>
        <comment>museumStatusMetered</comment>
        <translation>因按流量计费的连接而跳过</translation>
    </message>
    <message>
        <source>Not refreshed yet</source>
        <comment>museumStatusNever</comment>
        <translation>尚未刷新</translation>
    </message>
    <message>
        <source>No connection to the museums; the paintings already here stay</source>
        <comment>museumStatusNoConnection</comment>
        <translation>无法连接博物馆；已有的画作仍会保留</translation>
    </message>
    <message>
        <source>Turn on a museum to bring its paintings to the wall</source>
        <comment>museumStatusOff</comment>
        <translation>开启一个博物馆，将其画作挂上墙</translation>
    </message>
    <message>
        <source>%1 is not answering at the moment; trying again later</source>
        <comment>museumStatusRateLimited</comment>
        <translation>%1 暂时没有响应；稍后再试</translation>
    </message>
    <message>
        <source>Downloading paintings: %1 of %2</source>
        <comment>museumStatusRunning</comment>
        <translation>正在下载画作：%1 / %2</translation>
    </message>
    <message>
        <source>%1 did not answer as expected; trying again tomorrow</source>
        <comment>museumStatusUnavailable</comment>
        <translation>%1 的响应不符合预期；明天再试</translation>
    </message>
    <message>
        <source>%1 could not be reached</source>
        <comment>museumStatusUnreachable</comment>
        <translation>无法连接 %1</translation>
    </message>
    <message>
        <source>MUSEUM COLLECTIONS</source>
        <comment>sectionMuseumCollections</comment>
        <translation>博物馆藏品</translation>
    </message>
    <message>
        <source>Public-domain paintings from open collections, each one sharp on your screen</source>
        <comment>welcomeMuseumsDesc</comment>
        <translation>来自开放馆藏的公有领域画作，每一幅在屏幕上都清晰锐利</translation>
    </message>
    <message>
        <source>Paintings from Great Museums</source>
        <comment>welcomeMuseumsTitle</comment>
        <translation>来自著名博物馆的画作</translation>
    </message>
    <message>
        <source>Could not check for updates</source>
        <comment>updateCheckFailedStatus</comment>
        <translation>无法检查更新</translation>
    </message>
    <message>
        <source>%1 stopped sending part way; trying again later</source>
        <comment>museumStatusTimedOut</comment>
        <translation>%1 中途停止了发送；稍后再试</translation>
    </message>
    <message>
        <source>Danish and European paintings from the National Gallery of Denmark, at the size of your screen</source>
        <comment>museumSmkDesc</comment>
        <translation>丹麦国家美术馆的丹麦与欧洲画作，按你的屏幕尺寸获取</translation>
    </message>
    <message>
        <source>Photographs of paintings chosen as the best on Wikimedia Commons; public domain and CC0 only</source>
        <comment>museumCommonsDesc</comment>
        <translation>在 Wikimedia Commons 上被评为精选的画作照片；仅限公有领域和 CC0</translation>
    </message>
    <message>
        <source>Credit</source>
        <comment>aboutCreditLabel</comment>
        <translation>来源</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>aboutDateLabel</comment>
        <translation>年代</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <comment>aboutDimensionsLabel</comment>
        <translation>尺寸</translation>
    </message>
    <message>
        <source>Medium</source>
        <comment>aboutMediumLabel</comment>
        <translation>材质</translation>
    </message>
    <message>
        <source>Museum</source>
        <comment>aboutMuseumLabel</comment>
        <translation>馆藏</translation>
    </message>
    <message>
        <source>Open the museum&apos;s page</source>
        <comment>aboutOpenMuseumPage</comment>
        <translation>打开博物馆页面</translation>
    </message>
    <message>
        <source>About This Painting</source>
        <comment>aboutPaintingTitle</comment>
        <translation>关于这幅画</translation>
    </message>
    <message>
        <source>Hidden paintings: %1</source>
        <comment>hiddenPaintingsCount</comment>
        <translation>已隐藏的画作：%1</translation>
    </message>
    <message>
        <source>No hidden paintings. Press H during the show, or use the preview or the tray menu, to hide one you never want to see again.</source>
        <comment>hiddenPaintingsEmpty</comment>
        <translation>没有隐藏的画作。展示时按 H 键，或通过预览或托盘菜单，即可隐藏不想再看到的画作。</translation>
    </message>
    <message>
        <source>About this painting (A)</source>
        <comment>previewAboutTooltip</comment>
        <translation>关于这幅画 (A)</translation>
    </message>
    <message>
        <source>Favourite (L)</source>
        <comment>previewFavouriteTooltip</comment>
        <translation>收藏 (L)</translation>
    </message>
    <message>
        <source>Hide this painting for good (H)</source>
        <comment>previewHideTooltip</comment>
        <translation>永久隐藏这幅画 (H)</translation>
    </message>
    <message>
        <source>HIDDEN PAINTINGS</source>
        <comment>sectionHiddenPaintings</comment>
        <translation>已隐藏的画作</translation>
    </message>
    <message>
        <source>Show again</source>
        <comment>showAgainButton</comment>
        <translation>重新显示</translation>
    </message>
    <message>
        <source>♥ Added to favourites: %1</source>
        <comment>statusFavouriteAdded</comment>
        <translation>♥ 已收藏：%1</translation>
    </message>
    <message>
        <source>Removed from favourites: %1</source>
        <comment>statusFavouriteRemoved</comment>
        <translation>已取消收藏：%1</translation>
    </message>
    <message>
        <source>The last painting on the wall cannot be hidden</source>
        <comment>statusHideLastRefused</comment>
        <translation>墙上的最后一幅画无法隐藏</translation>
    </message>
    <message>
        <source>Hidden: “%1” will not be shown again</source>
        <comment>statusPaintingHidden</comment>
        <translation>已隐藏：“%1”将不再显示</translation>
    </message>
    <message>
        <source>About This Painting…</source>
        <comment>trayAboutPainting</comment>
        <translation>关于这幅画…</translation>
    </message>
    <message>
        <source>Favourite This Painting</source>
        <comment>trayFavouritePainting</comment>
        <translation>收藏这幅画</translation>
    </message>
    <message>
        <source>Hide This Painting</source>
        <comment>trayHidePainting</comment>
        <translation>隐藏这幅画</translation>
    </message>
</context>
</TS>
