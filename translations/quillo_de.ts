<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AddCredit</name>
    <message>
        <source>充值未完成，請確認已完成支付流程 (或洽詢客服)！</source>
        <translation>Die Aufladung ist nicht abgeschlossen. Bitte prüfe, ob du die Zahlung beendet hast (oder wende dich an den Kundendienst).</translation>
    </message>
    <message>
        <source>等待充值結果...</source>
        <translation>Warte auf das Ergebnis der Aufladung …</translation>
    </message>
    <message>
        <source>充值成功！</source>
        <translation>Guthaben aufgeladen!</translation>
    </message>
    <message>
        <source>充值未完成，請確認已完成支付流程 (或洽詢客服)!</source>
        <translation>Die Aufladung ist nicht abgeschlossen. Bitte prüfe, ob du die Zahlung beendet hast (oder wende dich an den Kundendienst).</translation>
    </message>
</context>
<context>
    <name>AddCreditPanel</name>
    <message>
        <source>Add credit</source>
        <translation>Guthaben aufladen</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>Guthaben: %1</translation>
    </message>
    <message>
        <source>Choose an amount</source>
        <translation>Betrag wählen</translation>
    </message>
    <message>
        <source>No top-up amounts are offered right now.</source>
        <translation>Zurzeit gibt es keine Aufladebeträge.</translation>
    </message>
    <message>
        <source>Pay with</source>
        <translation>Bezahlen mit</translation>
    </message>
    <message>
        <source>Choose an amount first.</source>
        <translation>Wähle zuerst einen Betrag.</translation>
    </message>
    <message>
        <source>No way to pay is offered right now.</source>
        <translation>Zurzeit ist keine Zahlungsart verfügbar.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>BannerSection</name>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>CartPanel</name>
    <message>
        <source>Collection</source>
        <translation>Sammlung</translation>
    </message>
    <message>
        <source>Cart</source>
        <translation>Warenkorb</translation>
    </message>
    <message>
        <source>Remove selected from cart</source>
        <translation>Auswahl aus dem Warenkorb entfernen</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installiert</translation>
    </message>
    <message>
        <source>Ready to install</source>
        <translation>Bereit zur Installation</translation>
    </message>
    <message>
        <source>Other games on this device</source>
        <translation>Andere Spiele auf diesem Gerät</translation>
    </message>
    <message>
        <source>Install selected</source>
        <translation>Auswahl installieren</translation>
    </message>
    <message>
        <source>Uninstall selected</source>
        <translation>Auswahl deinstallieren</translation>
    </message>
    <message>
        <source>Remove other games&apos; files</source>
        <translation>Dateien anderer Spiele entfernen</translation>
    </message>
    <message>
        <source>The store cannot be reached. Try again in a moment.</source>
        <translation>Der Shop ist nicht erreichbar. Versuche es gleich noch einmal.</translation>
    </message>
    <message>
        <source>You have no games yet.</source>
        <translation>Du hast noch keine Spiele.</translation>
    </message>
    <message>
        <source>Your cart is empty.</source>
        <translation>Dein Warenkorb ist leer.</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Kaufen</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>Guthaben aufladen</translation>
    </message>
    <message>
        <source>Delete from cart Success</source>
        <translation>Aus dem Warenkorb entfernt.</translation>
    </message>
    <message>
        <source>The purchase was not completed.</source>
        <translation>Der Kauf wurde nicht abgeschlossen.</translation>
    </message>
    <message>
        <source>USAGE : %1</source>
        <translation>Belegt: %1</translation>
    </message>
    <message>
        <source>已選 %1 樣商品</source>
        <translation>%1 ausgewählt</translation>
    </message>
</context>
<context>
    <name>CountryBox</name>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
</context>
<context>
    <name>Field</name>
    <message>
        <source>Hide password</source>
        <translation>Passwort verbergen</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Passwort anzeigen</translation>
    </message>
</context>
<context>
    <name>HomeBox</name>
    <message>
        <source>可遊玩正式版</source>
        <translation>Vollversion spielbar</translation>
    </message>
</context>
<context>
    <name>HomeCard</name>
    <message>
        <source>Buy</source>
        <translation>Kaufen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
</context>
<context>
    <name>HomeCoverCard</name>
    <message>
        <source>Loading</source>
        <translation>Wird geladen</translation>
    </message>
</context>
<context>
    <name>HomePanel</name>
    <message>
        <source>Balance %1</source>
        <translation>Guthaben: %1</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>The store&apos;s front page is on its way.</source>
        <translation>Die Startseite des Shops wird geladen.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Abmelden</translation>
    </message>
</context>
<context>
    <name>InfoPopup</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>LanguagePopup</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
</context>
<context>
    <name>LanguageReminder</name>
    <message>
        <source>Not now</source>
        <translation>Jetzt nicht</translation>
    </message>
</context>
<context>
    <name>LoginPanel</name>
    <message>
        <source>Forgot password?</source>
        <translation>Passwort vergessen?</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Datenschutz</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>Nutzungsbedingungen</translation>
    </message>
</context>
<context>
    <name>NewsPanel</name>
    <message>
        <source>News</source>
        <translation>Neuigkeiten</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Suchbegriffe</translation>
    </message>
    <message>
        <source>The store cannot be reached. Try again in a moment.</source>
        <translation>Der Shop ist nicht erreichbar. Versuche es gleich noch einmal.</translation>
    </message>
    <message>
        <source>No news matches these words.</source>
        <translation>Keine Neuigkeiten passen zu diesen Suchbegriffen.</translation>
    </message>
    <message>
        <source>Search the store&apos;s news.</source>
        <translation>Neuigkeiten des Shops durchsuchen.</translation>
    </message>
</context>
<context>
    <name>PanelLauncher</name>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Neuigkeiten</translation>
    </message>
    <message>
        <source>Cart</source>
        <translation>Warenkorb</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
</context>
<context>
    <name>PayBillDialog</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Mindestbetrag</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Guthaben</translation>
    </message>
    <message>
        <source>Your gift</source>
        <translation>Dein Beitrag</translation>
    </message>
    <message>
        <source>Left after</source>
        <translation>Danach übrig</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>Bezahlen</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>Guthaben aufladen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ProfilePanel</name>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Reader</source>
        <translation>Leser</translation>
    </message>
    <message>
        <source>Copy user ID</source>
        <translation>Benutzer-ID kopieren</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>Guthaben: %1</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>Guthaben aufladen</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Spitzname</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>Deposit history</source>
        <translation>Aufladeverlauf</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>修改成功</source>
        <translation>Gespeichert.</translation>
    </message>
    <message>
        <source>UUID copied to clipboard.</source>
        <translation>UUID in die Zwischenablage kopiert.</translation>
    </message>
</context>
<context>
    <name>ResetPasswordPanel</name>
    <message>
        <source>Reset password</source>
        <translation>Passwort zurücksetzen</translation>
    </message>
    <message>
        <source>Type the address of your account. We will mail you a link to choose a new password.</source>
        <translation>Gib die E-Mail-Adresse deines Kontos ein. Wir schicken dir einen Link, mit dem du ein neues Passwort festlegen kannst.</translation>
    </message>
</context>
<context>
    <name>Screen</name>
    <message>
        <source>The store cannot be reached. Try again in a moment.</source>
        <translation>Der Shop ist nicht erreichbar. Versuche es gleich noch einmal.</translation>
    </message>
    <message>
        <source>No web browser could open this page.</source>
        <translation>Kein Webbrowser konnte diese Seite öffnen.</translation>
    </message>
</context>
<context>
    <name>SearchContentRow</name>
    <message>
        <source>Selected</source>
        <translation>Ausgewählt</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Search %1</source>
        <translation>Nach %1 suchen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Add to cart</source>
        <translation>In den Warenkorb</translation>
    </message>
    <message>
        <source>In cart</source>
        <translation>Im Warenkorb</translation>
    </message>
    <message>
        <source>Remove from cart</source>
        <translation>Aus dem Warenkorb entfernen</translation>
    </message>
    <message>
        <source>Play trial</source>
        <translation>Demo spielen</translation>
    </message>
</context>
<context>
    <name>SearchPanel</name>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Suchbegriffe</translation>
    </message>
    <message>
        <source>The store cannot be reached. Try again in a moment.</source>
        <translation>Der Shop ist nicht erreichbar. Versuche es gleich noch einmal.</translation>
    </message>
    <message>
        <source>No games match these words.</source>
        <translation>Keine Spiele passen zu diesen Suchbegriffen.</translation>
    </message>
    <message>
        <source>Type a few words and press Enter.</source>
        <translation>Gib ein paar Wörter ein und drücke die Eingabetaste.</translation>
    </message>
</context>
<context>
    <name>ShopBox</name>
    <message>
        <source>正式版</source>
        <translation>Vollversion</translation>
    </message>
    <message>
        <source>Unknown Title</source>
        <translation>Unbekannter Titel</translation>
    </message>
</context>
<context>
    <name>ShopCard</name>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
</context>
<context>
    <name>ShowcaseSection</name>
    <message>
        <source>Nothing here yet.</source>
        <translation>Hier gibt es noch nichts.</translation>
    </message>
</context>
<context>
    <name>SignUp</name>
    <message>
        <source>An account with this email address exists already.</source>
        <translation>Zu dieser E-Mail-Adresse gibt es bereits ein Konto.</translation>
    </message>
</context>
<context>
    <name>SignUpPanel</name>
    <message>
        <source>Type the password again</source>
        <translation>Passwort erneut eingeben</translation>
    </message>
</context>
<context>
    <name>SpaceDisplayManager</name>
    <message>
        <source>空間充足</source>
        <translation>Genug Speicher</translation>
    </message>
    <message>
        <source>空間已滿</source>
        <translation>Speicher voll</translation>
    </message>
</context>
<context>
    <name>StoreActionBar</name>
    <message>
        <source>Play trial</source>
        <translation>Demo spielen</translation>
    </message>
    <message>
        <source>Trial</source>
        <translation>Demo</translation>
    </message>
    <message>
        <source>Remove from wish list</source>
        <translation>Von der Wunschliste entfernen</translation>
    </message>
    <message>
        <source>Add to wish list</source>
        <translation>Auf die Wunschliste</translation>
    </message>
    <message>
        <source>Remove from cart</source>
        <translation>Aus dem Warenkorb entfernen</translation>
    </message>
    <message>
        <source>Add to cart</source>
        <translation>In den Warenkorb</translation>
    </message>
    <message>
        <source>Buy for %1</source>
        <translation>Für %1 kaufen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Edit your comment</source>
        <translation>Kommentar bearbeiten</translation>
    </message>
    <message>
        <source>Leave a comment</source>
        <translation>Kommentar schreiben</translation>
    </message>
</context>
<context>
    <name>StoreCommentRow</name>
    <message>
        <source>Thumb up</source>
        <translation>Daumen hoch</translation>
    </message>
    <message>
        <source>Thumb down</source>
        <translation>Daumen runter</translation>
    </message>
</context>
<context>
    <name>StoreLaunch</name>
    <message>
        <source>The game&apos;s package cannot be opened. Download it again.</source>
        <translation>Das Spielpaket lässt sich nicht öffnen. Lade es erneut herunter.</translation>
    </message>
</context>
<context>
    <name>StoreOverlays</name>
    <message>
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message>
        <source>Your balance</source>
        <translation>Dein Guthaben</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>After purchase</source>
        <translation>Nach dem Kauf</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Kaufen</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>Guthaben aufladen</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Sprachen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Your comment</source>
        <translation>Dein Kommentar</translation>
    </message>
    <message>
        <source>Leave a comment</source>
        <translation>Kommentar schreiben</translation>
    </message>
    <message>
        <source>Thumb up</source>
        <translation>Daumen hoch</translation>
    </message>
    <message>
        <source>Thumb down</source>
        <translation>Daumen runter</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
</context>
<context>
    <name>StorePanel</name>
    <message>
        <source>Screenshot</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <source>Rating %1</source>
        <translation>Bewertung: %1</translation>
    </message>
    <message>
        <source>Languages: %1</source>
        <translation>Sprachen: %1</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <source>No comments yet.</source>
        <translation>Noch keine Kommentare.</translation>
    </message>
    <message>
        <source>%1 and other %2 languages</source>
        <translation>%1 und %2 weitere Sprachen</translation>
    </message>
    <message>
        <source>Please give a thumb up or thumb down.</source>
        <translation>Bitte gib einen Daumen hoch oder runter.</translation>
    </message>
    <message>
        <source>Leave comment success</source>
        <translation>Kommentar gesendet.</translation>
    </message>
    <message>
        <source>Failed to purchase, already in collections.</source>
        <translation>Kauf nicht möglich, das Spiel ist schon in deiner Sammlung.</translation>
    </message>
    <message>
        <source>Add into Cart</source>
        <translation>Zum Warenkorb hinzugefügt.</translation>
    </message>
    <message>
        <source>Delete store from cart</source>
        <translation>Aus dem Warenkorb entfernt.</translation>
    </message>
    <message>
        <source>Purchase Success</source>
        <translation>Kauf abgeschlossen.</translation>
    </message>
    <message>
        <source>Add to WishList Success</source>
        <translation>Zur Wunschliste hinzugefügt.</translation>
    </message>
    <message>
        <source>Delete from WishList Success</source>
        <translation>Von der Wunschliste entfernt.</translation>
    </message>
    <message>
        <source>Launch %1</source>
        <translation>%1 wird gestartet</translation>
    </message>
</context>
<context>
    <name>StoreText</name>
    <message>
        <source>Unknown Author</source>
        <translation>Unbekannter Autor</translation>
    </message>
    <message>
        <source>Unknown Company</source>
        <translation>Unbekannter Verlag</translation>
    </message>
</context>
<context>
    <name>TopBar</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>VelAddCreditPanel</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>Guthaben aufladen</translation>
    </message>
    <message>
        <source>Balance %1</source>
        <translation>Guthaben: %1</translation>
    </message>
    <message>
        <source>Adds %1</source>
        <translation>Lädt %1 auf</translation>
    </message>
    <message>
        <source>Choose an amount</source>
        <translation>Betrag wählen</translation>
    </message>
    <message>
        <source>No top-up amounts are offered right now.</source>
        <translation>Zurzeit gibt es keine Aufladebeträge.</translation>
    </message>
    <message>
        <source>credit for</source>
        <translation>Guthaben für</translation>
    </message>
    <message>
        <source>Pay with</source>
        <translation>Bezahlen mit</translation>
    </message>
    <message>
        <source>Choose an amount first.</source>
        <translation>Wähle zuerst einen Betrag.</translation>
    </message>
    <message>
        <source>No way to pay is offered right now.</source>
        <translation>Zurzeit ist keine Zahlungsart verfügbar.</translation>
    </message>
    <message>
        <source>Stop waiting</source>
        <translation>Nicht mehr warten</translation>
    </message>
</context>
<context>
    <name>VelAvatar</name>
    <message>
        <source>Your picture</source>
        <translation>Dein Profilbild</translation>
    </message>
</context>
<context>
    <name>VelGamePanel</name>
    <message>
        <source>No games yet: the games you buy are listed here.</source>
        <translation>Noch keine Spiele: Hier erscheinen die Spiele, die du kaufst.</translation>
    </message>
    <message>
        <source>Delete the downloaded game from this device?</source>
        <translation>Das heruntergeladene Spiel von diesem Gerät löschen?</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>VelHomePanel</name>
    <message>
        <source>No games yet</source>
        <translation>Noch keine Spiele</translation>
    </message>
</context>
<context>
    <name>VelLauncher</name>
    <message>
        <source>Store</source>
        <translation>Shop</translation>
    </message>
    <message>
        <source>My games</source>
        <translation>Meine Spiele</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
</context>
<context>
    <name>VelLoginPanel</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Forgot password?</source>
        <translation>Passwort vergessen?</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Datenschutz</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>Nutzungsbedingungen</translation>
    </message>
</context>
<context>
    <name>VelProfilePanel</name>
    <message>
        <source>Copy my id</source>
        <translation>Meine ID kopieren</translation>
    </message>
    <message>
        <source>Add credit</source>
        <translation>Guthaben aufladen</translation>
    </message>
    <message>
        <source>Deposit history</source>
        <translation>Aufladeverlauf</translation>
    </message>
    <message>
        <source>UUID copied to clipboard.</source>
        <translation>UUID in die Zwischenablage kopiert.</translation>
    </message>
</context>
<context>
    <name>VelResetPasswordPanel</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>Passwort zurücksetzen</translation>
    </message>
    <message>
        <source>Send reset mail</source>
        <translation>Link zum Zurücksetzen senden</translation>
    </message>
</context>
<context>
    <name>VelSignUpPanel</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Password again</source>
        <translation>Passwort wiederholen</translation>
    </message>
</context>
<context>
    <name>VelSpaceDisplay</name>
    <message>
        <source>Storage</source>
        <translation>Speicher</translation>
    </message>
</context>
<context>
    <name>VelStorePanel</name>
    <message>
        <source>Owned</source>
        <translation>Im Besitz</translation>
    </message>
    <message>
        <source>Trial</source>
        <translation>Demo</translation>
    </message>
    <message>
        <source>Play trial</source>
        <translation>Demo spielen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Donate again</source>
        <translation>Erneut unterstützen</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Unterstützen</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Verlag</translation>
    </message>
    <message>
        <source>Released</source>
        <translation>Erschienen</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Sprachen</translation>
    </message>
    <message>
        <source>Your balance is below the price of %1: add credit first.</source>
        <translation>Dein Guthaben reicht für den Preis von %1 nicht aus. Lade zuerst Guthaben auf.</translation>
    </message>
    <message>
        <source>Enter the amount as a number.</source>
        <translation>Gib den Betrag als Zahl ein.</translation>
    </message>
    <message>
        <source>The amount is below the price of %1.</source>
        <translation>Der Betrag liegt unter dem Preis von %1.</translation>
    </message>
    <message>
        <source>The amount is more than your balance.</source>
        <translation>Der Betrag übersteigt dein Guthaben.</translation>
    </message>
    <message>
        <source>Enter a whole amount, without a fraction.</source>
        <translation>Gib einen ganzen Betrag ohne Nachkommastellen ein.</translation>
    </message>
    <message>
        <source>The order was not accepted.</source>
        <translation>Die Bestellung wurde nicht angenommen.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Co-author</source>
        <translation>Mitautor</translation>
    </message>
    <message>
        <source>*已經打賞或購買此作品，可以遊玩正式版本。如果想再打賞，可透過再次打賞按鈕，支持作家。</source>
        <translation>*Du hast dieses Werk unterstützt oder gekauft und kannst die Vollversion spielen. Mit „Erneut spenden“ kannst du die Autorin oder den Autor noch einmal unterstützen.</translation>
    </message>
    <message>
        <source>*打賞或購買此作品，可以遊玩正式版本。</source>
        <translation>*Unterstütze oder kaufe dieses Werk, um die Vollversion zu spielen.</translation>
    </message>
    <message>
        <source>遊玩正式版</source>
        <translation>Vollversion spielen</translation>
    </message>
    <message>
        <source>下載正式版</source>
        <translation>Vollversion herunterladen</translation>
    </message>
    <message>
        <source>遊玩試玩版</source>
        <translation>Demo spielen</translation>
    </message>
    <message>
        <source>下載試玩版</source>
        <translation>Demo herunterladen</translation>
    </message>
    <message>
        <source>No Available Language!</source>
        <translation>Keine Sprache verfügbar!</translation>
    </message>
    <message>
        <source>%1 及其他 %2 個語言</source>
        <translation>%1 und %2 weitere</translation>
    </message>
    <message>
        <source>Unknown Title</source>
        <translation>Unbekannter Titel</translation>
    </message>
    <message>
        <source>No Introduction Available</source>
        <translation>Keine Beschreibung verfügbar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>VelTopBar</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Abmelden</translation>
    </message>
</context>
<context>
    <name>WebViewPage</name>
    <message>
        <source>Payment</source>
        <translation>Bezahlung</translation>
    </message>
</context>
</TS>
