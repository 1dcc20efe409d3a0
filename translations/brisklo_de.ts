<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AppSettings</name>
    <message>
        <source>it is a folder</source>
        <extracomment>Why the stored rules cannot be read, as in &quot;The stored cleanup rules in FILE could not be read: it is a folder.&quot;</extracomment>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <extracomment>Why the stored rules cannot be read, as in &quot;The stored cleanup rules in FILE could not be read: the file is damaged.&quot;</extracomment>
        <translation>die Datei ist beschädigt</translation>
    </message>
    <message>
        <source>the rule list is cut off</source>
        <extracomment>Why the stored rules cannot be read, as in &quot;The stored cleanup rules in FILE could not be read: the rule list is cut off.&quot;</extracomment>
        <translation>die Regelliste ist abgeschnitten</translation>
    </message>
    <message>
        <source>the settings cannot be read</source>
        <extracomment>Why the stored rules cannot be read, as in &quot;The stored cleanup rules in FILE could not be read: the settings cannot be read.&quot;</extracomment>
        <translation>die Einstellungen können nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>CleanupDetailsModel</name>
    <message>
        <source>Path</source>
        <extracomment>Heading of the details&apos; column of paths, relative to the drive or folder cleaned</extracomment>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>Heading of the details&apos; column of each removed file&apos;s or folder&apos;s size</extracomment>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>Heading of the details&apos; column that says whether each entry was removed, and why not</extracomment>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Not read: %1</source>
        <extracomment>In the details&apos; Result column: a folder the cleanup could not read; %1 is the reason, such as the system&apos;s &quot;Permission denied&quot;</extracomment>
        <translation>Nicht gelesen: %1</translation>
    </message>
    <message>
        <source>Not removed: %1</source>
        <extracomment>In the details&apos; Result column: an entry the cleanup could not remove; %1 is the reason, such as the system&apos;s &quot;Permission denied&quot;</extracomment>
        <translation>Nicht entfernt: %1</translation>
    </message>
    <message>
        <source>Would be removed</source>
        <extracomment>In the Result column of a preview: the cleanup would remove this entry</extracomment>
        <translation>Würde entfernt werden</translation>
    </message>
    <message>
        <source>Removed</source>
        <extracomment>In the details&apos; Result column: the cleanup removed this entry</extracomment>
        <translation>Entfernt</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more removed entries, not kept</source>
        <extracomment>The last row of a long list: the details keep the first 10,000 removed entries of each drive or folder; the rest were removed too, but are only counted, not listed</extracomment>
        <translation>
            <numerusform>… und %n weiterer entfernter Eintrag, nicht aufbewahrt</numerusform>
            <numerusform>… und %n weitere entfernte Einträge, nicht aufbewahrt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CleanupDetailsView</name>
    <message>
        <source>&amp;Save as text…</source>
        <translation>&amp;Als Text speichern…</translation>
    </message>
    <message>
        <source>Save as text</source>
        <translation>Als Text speichern</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Textdateien (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The details could not be saved in %1: %2</source>
        <translation>Die Details konnten nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Target</source>
        <extracomment>Read by screen readers for the box that chooses which drive or folder of the cleanup is listed (a noun: the drive or folder cleaned)</extracomment>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>The drive or folder whose entries are listed</source>
        <translation>Das Laufwerk oder der Ordner, dessen Einträge aufgelistet sind</translation>
    </message>
    <message>
        <source>Entries</source>
        <extracomment>Read by screen readers for the list of the files and folders removed or not removed</extracomment>
        <translation>Einträge</translation>
    </message>
    <message>
        <source>Write the details of every target to a text file</source>
        <translation>Die Details aller Ziele in eine Textdatei schreiben</translation>
    </message>
    <message>
        <source>Each entry the cleanup would remove, with its size</source>
        <translation>Jeder Eintrag, den die Bereinigung entfernen würde, mit seiner Größe</translation>
    </message>
    <message>
        <source>Each entry the cleanup removed, with its size, and each one it could not remove, with the reason</source>
        <translation>Jeder Eintrag, den die Bereinigung entfernt hat, mit seiner Größe, und jeder, den sie nicht entfernen konnte, mit dem Grund</translation>
    </message>
    <message>
        <source>Brisklo preview %1</source>
        <extracomment>The file name &quot;Save as text…&quot; suggests for a preview; %1 is the date and time, as &quot;2026-12-16 0912&quot;. File names cannot hold slashes, colons, stars, question marks, quotation marks, angle brackets or bars</extracomment>
        <translation>Brisklo-Vorschau %1</translation>
    </message>
    <message>
        <source>Brisklo cleanup %1</source>
        <extracomment>The file name &quot;Save as text…&quot; suggests for a cleanup; %1 is the date and time, as &quot;2026-12-16 0912&quot;. File names cannot hold slashes, colons, stars, question marks, quotation marks, angle brackets or bars</extracomment>
        <translation>Brisklo-Bereinigung %1</translation>
    </message>
</context>
<context>
    <name>CleanupHistory</name>
    <message>
        <source>cannot create the folder %1</source>
        <extracomment>Why the history cannot be written, as in &quot;The history of cleanups cannot be written (cannot create the folder /home/ann/.local/state/Brisklo). Cleanups go on without it.&quot;</extracomment>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>the cleanup is too large for the history</source>
        <extracomment>Why the history cannot be written, as in &quot;The history of cleanups cannot be written (the cleanup is too large for the history). Cleanups go on without it.&quot;</extracomment>
        <translation>die Bereinigung ist zu groß für den Verlauf</translation>
    </message>
</context>
<context>
    <name>CleanupReport</name>
    <message>
        <source>Target path</source>
        <extracomment>A row of the report: the folder of the drive that was cleaned, as &quot;/media/ann/HOLIDAY/&quot;</extracomment>
        <translation>Zielpfad</translation>
    </message>
    <message>
        <source>Device info</source>
        <extracomment>A row of the report: the drive&apos;s maker and model, as &quot;SanDisk 1.00 Cruzer Blade&quot;</extracomment>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Volume label</source>
        <extracomment>A row of the report: the name the drive&apos;s volume carries, as &quot;HOLIDAY&quot;</extracomment>
        <translation>Datenträgerbezeichnung</translation>
    </message>
    <message>
        <source>Free space before cleanup</source>
        <translation>Freier Speicher vor der Bereinigung</translation>
    </message>
    <message>
        <source>Free space after cleanup</source>
        <translation>Freier Speicher nach der Bereinigung</translation>
    </message>
    <message>
        <source>Space freed</source>
        <translation>Freigegebener Speicher</translation>
    </message>
    <message>
        <source>Total files removed</source>
        <translation>Entfernte Dateien</translation>
    </message>
    <message>
        <source>Total folders removed</source>
        <translation>Entfernte Ordner</translation>
    </message>
    <message>
        <source>Total space freed</source>
        <translation>Freigegebener Speicher</translation>
    </message>
    <message>
        <source>Kind of drive</source>
        <extracomment>A row of the report: the drive&apos;s kind, &quot;memory stick&quot;, &quot;USB disk&quot; or &quot;memory card&quot;</extracomment>
        <translation>Art des Laufwerks</translation>
    </message>
    <message numerus="yes">
        <source>%Ln entries could not be removed or read (%1).</source>
        <extracomment>In the report and in a tray message, after what a cleanup removed: the files and folders it could not remove (or folders it could not read). %1 is the system&apos;s reason for the first of them, such as &quot;Permission denied&quot;</extracomment>
        <translation>
            <numerusform>%Ln Eintrag konnte nicht entfernt oder gelesen werden (%1).</numerusform>
            <numerusform>%Ln Einträge konnten nicht entfernt oder gelesen werden (%1).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CleanupRules</name>
    <message>
        <source>an empty rule matches no name</source>
        <extracomment>Why a rule can never match, as in &quot;The rule &quot;&quot; can never match a name: an empty rule matches no name.&quot;</extracomment>
        <translation>eine leere Regel passt auf keinen Namen</translation>
    </message>
    <message>
        <source>a name never holds &quot;/&quot;; rules match names only</source>
        <extracomment>Why a rule can never match, as in &quot;The rule &quot;Docs/.DS_Store&quot; can never match a name: a name never holds &quot;/&quot;; rules match names only.&quot;</extracomment>
        <translation>ein Name enthält nie „/“; Regeln passen nur auf Namen</translation>
    </message>
    <message>
        <source>not a valid pattern</source>
        <extracomment>Why a rule can never match, as in &quot;The rule &quot;[z-a]&quot; can never match a name: not a valid pattern.&quot; (a set left open, or a range from a later to an earlier character)</extracomment>
        <translation>kein gültiges Muster</translation>
    </message>
    <message>
        <source>a byte that is not text may not stand inside brackets</source>
        <extracomment>Why a rule can never match, as in &quot;The rule ... can never match a name: a byte that is not text may not stand inside brackets.&quot; (a byte of the rule that is not UTF-8)</extracomment>
        <translation>ein Byte, das kein Text ist, darf nicht in eckigen Klammern stehen</translation>
    </message>
</context>
<context>
    <name>CleanupWalk</name>
    <message>
        <source>another file system is mounted there; it was left as it is</source>
        <extracomment>Why the cleanup left a folder, after &quot;Not removed: &quot; in the details&apos; Result column</extracomment>
        <translation>dort ist ein anderes Dateisystem eingehängt; es blieb unverändert</translation>
    </message>
    <message>
        <source>a folder of this branch was moved during the cleanup; the rest of the branch was left as it is</source>
        <extracomment>Why the cleanup left a folder, after &quot;Not removed: &quot; in the details&apos; Result column</extracomment>
        <translation>ein Ordner dieses Zweigs wurde während der Bereinigung verschoben; der Rest des Zweigs blieb unverändert</translation>
    </message>
    <message>
        <source>this folder is also one of the folders it is in (a file system loop); it was left as it is</source>
        <extracomment>Why the cleanup left a folder, after &quot;Not removed: &quot; in the details&apos; Result column</extracomment>
        <translation>dieser Ordner ist zugleich einer der Ordner, in denen er liegt (eine Schleife im Dateisystem); er blieb unverändert</translation>
    </message>
</context>
<context>
    <name>DetailsFile</name>
    <message>
        <source>Target path</source>
        <extracomment>A line of a saved details file, before a tab and the folder of the drive or the folder that was cleaned</extracomment>
        <translation>Zielpfad</translation>
    </message>
    <message>
        <source>Device info</source>
        <extracomment>A line of a saved details file, before a tab and the drive&apos;s maker and model (or &quot;Folder&quot;)</extracomment>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Volume label</source>
        <extracomment>A line of a saved details file, before a tab and the name of the drive&apos;s volume</extracomment>
        <translation>Datenträgerbezeichnung</translation>
    </message>
</context>
<context>
    <name>DriveEject</name>
    <message>
        <source>You can now remove %1 [%2].</source>
        <extracomment>%1 is a drive&apos;s folder, %2 its device, e.g. &quot;SanDisk 1.00 Cruzer Blade&quot;</extracomment>
        <translation>Sie können %1 [%2] jetzt entfernen.</translation>
    </message>
    <message>
        <source>%1 [%2] could not be ejected: %3</source>
        <extracomment>%3 is the system&apos;s reason, e.g. &quot;target is busy (in use by vlc (1234))&quot;</extracomment>
        <translation>%1 [%2] konnte nicht ausgeworfen werden: %3</translation>
    </message>
</context>
<context>
    <name>DriveKind</name>
    <message>
        <source>memory stick</source>
        <extracomment>The kind of a drive, shown after it in the drive list and the report: a USB stick (removable media on USB, a card in a USB card reader too)</extracomment>
        <translation>USB-Stick</translation>
    </message>
    <message>
        <source>USB disk</source>
        <extracomment>The kind of a drive, shown after it in the drive list and the report: an SSD or a hard disk in a USB case</extracomment>
        <translation>USB-Festplatte</translation>
    </message>
    <message>
        <source>memory card</source>
        <extracomment>The kind of a drive, shown after it in the drive list and the report: an SD card in the computer&apos;s own card slot</extracomment>
        <translation>Speicherkarte</translation>
    </message>
</context>
<context>
    <name>RuleSets</name>
    <message>
        <source>macOS</source>
        <extracomment>A rule set in the menu of &quot;Add rules for…&quot;: the files and folders macOS leaves on a drive</extracomment>
        <translation>macOS</translation>
    </message>
    <message>
        <source>Windows</source>
        <extracomment>A rule set in the menu of &quot;Add rules for…&quot;: the files and folders Windows leaves on a drive</extracomment>
        <translation>Windows</translation>
    </message>
    <message>
        <source>Linux desktops</source>
        <extracomment>A rule set in the menu of &quot;Add rules for…&quot;: what the desktops of Linux (GNOME, KDE and the like) leave on a drive</extracomment>
        <translation>Linux-Desktops</translation>
    </message>
</context>
<context>
    <name>TargetText</name>
    <message>
        <source>Folder</source>
        <extracomment>Where a drive shows its maker and model, a folder that was cleaned shows this, as in &quot;/home/ann/Photos/ [Folder]&quot;: the kind of target</extracomment>
        <translation>Ordner</translation>
    </message>
    <message numerus="yes">
        <source>%1 files</source>
        <extracomment>A count that goes into &quot;Removed %1 and %2, %3.&quot;</extracomment>
        <translation>
            <numerusform>%1 Datei</numerusform>
            <numerusform>%1 Dateien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 folders</source>
        <extracomment>A count that goes into &quot;Removed %1 and %2, %3.&quot;</extracomment>
        <translation>
            <numerusform>%1 Ordner</numerusform>
            <numerusform>%1 Ordner</numerusform>
        </translation>
    </message>
    <message>
        <source>Not cleaned: the cleanup was stopped before it.</source>
        <extracomment>The figures of a drive or folder the cleanup never reached, as it was stopped first</extracomment>
        <translation>Nicht bereinigt: Die Bereinigung wurde vorher abgebrochen.</translation>
    </message>
    <message>
        <source>Could not be opened: %1</source>
        <extracomment>The figures of a drive or folder the cleanup could not open; %1 is the system&apos;s reason, such as &quot;No such file or directory&quot;</extracomment>
        <translation>Konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Would remove %1 and %2, %3.</source>
        <extracomment>The figures of a preview: what the cleanup would remove. %1 is &quot;3 files&quot;, %2 &quot;2 folders&quot;, %3 the space it would free (&quot;1.5 MB&quot;)</extracomment>
        <translation>Die Bereinigung würde %1 und %2 entfernen (%3).</translation>
    </message>
    <message>
        <source>Removed %1 and %2, %3.</source>
        <extracomment>The figures of a cleanup: what it removed. %1 is &quot;3 files&quot;, %2 &quot;2 folders&quot;, %3 the space freed (&quot;1.5 MB&quot;)</extracomment>
        <translation>%1 und %2 entfernt, %3.</translation>
    </message>
    <message>
        <source>Free space %1 before, %2 after.</source>
        <extracomment>A sentence after &quot;Removed %1 and %2, %3.&quot;: the drive&apos;s free space before the cleanup and after it, as &quot;1.5 GB&quot;</extracomment>
        <translation>Freier Speicher vorher %1, nachher %2.</translation>
    </message>
    <message>
        <source>Refused: a system folder, which holds the operating system or its programs.</source>
        <translation>Abgelehnt: ein Systemordner, der das Betriebssystem oder seine Programme enthält.</translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes</source>
        <extracomment>An exact size in a saved text: &quot;1 byte&quot;, &quot;41,216 bytes&quot;</extracomment>
        <translation>
            <numerusform>%1 Byte</numerusform>
            <numerusform>%1 Bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln entries not removed or not read.</source>
        <extracomment>A sentence after &quot;Removed %1 and %2, %3.&quot;: the files and folders the cleanup could not remove, or folders it could not read</extracomment>
        <translation>
            <numerusform>%Ln Eintrag nicht entfernt oder nicht gelesen.</numerusform>
            <numerusform>%Ln Einträge nicht entfernt oder nicht gelesen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Refused: Brisklo could not check whether it lies inside a system folder: %1</source>
        <extracomment>The figures of a folder refused because Brisklo could not tell whether it lies inside a system folder; %1 is the system&apos;s reason, such as &quot;Access is denied&quot;</extracomment>
        <translation>Abgelehnt: Brisklo konnte nicht prüfen, ob der Ordner in einem Systemordner liegt: %1</translation>
    </message>
</context>
<context>
    <name>UpdateClient</name>
    <message>
        <source>The server did not answer in time.</source>
        <translation>Der Server hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>The server answered with HTTP status %1 instead of the version file.</source>
        <translation>Der Server antwortete mit dem HTTP-Status %1 statt mit der Versionsdatei.</translation>
    </message>
    <message>
        <source>The server&apos;s answer was not understood.</source>
        <translation>Die Antwort des Servers wurde nicht verstanden.</translation>
    </message>
    <message>
        <source>The update server could not be found. Is the computer connected to the Internet?</source>
        <translation>Der Update-Server wurde nicht gefunden. Ist der Computer mit dem Internet verbunden?</translation>
    </message>
    <message>
        <source>The update server refused the connection. Please try again later.</source>
        <translation>Der Update-Server hat die Verbindung abgelehnt. Bitte versuchen Sie es später noch einmal.</translation>
    </message>
    <message>
        <source>The update server closed the connection before it answered. Please try again later.</source>
        <translation>Der Update-Server hat die Verbindung vor seiner Antwort geschlossen. Bitte versuchen Sie es später noch einmal.</translation>
    </message>
    <message>
        <source>The network is not available. Is the computer connected to the Internet?</source>
        <translation>Das Netzwerk ist nicht verfügbar. Ist der Computer mit dem Internet verbunden?</translation>
    </message>
    <message>
        <source>The proxy server could not be used for the update check.</source>
        <translation>Der Proxyserver konnte für die Suche nach Updates nicht verwendet werden.</translation>
    </message>
    <message>
        <source>The update check failed.</source>
        <translation>Die Suche nach Updates ist fehlgeschlagen.</translation>
    </message>
    <message numerus="yes">
        <source>No complete answer within %Ln second(s).</source>
        <translation>
            <numerusform>Keine vollständige Antwort innerhalb von %Ln Sekunde.</numerusform>
            <numerusform>Keine vollständige Antwort innerhalb von %Ln Sekunden.</numerusform>
        </translation>
    </message>
    <message>
        <source>The answer of the server is larger than %L1 KiB.</source>
        <translation>Die Antwort des Servers ist größer als %L1 KiB.</translation>
    </message>
</context>
<context>
    <name>myCleanupThread</name>
    <message>
        <source>Initializing cleanup</source>
        <extracomment>The progress window&apos;s status line before the cleanup&apos;s first drive or folder</extracomment>
        <translation>Bereinigung wird vorbereitet</translation>
    </message>
    <message>
        <source>Looking for what to remove in %1</source>
        <translation>Suche in %1 nach zu entfernenden Objekten</translation>
    </message>
    <message>
        <source>Cleaning up %1 %2 [%3]</source>
        <extracomment>The progress window&apos;s status line while a drive is cleaned: %1 its folder, %2 its volume&apos;s name, %3 its maker and model, as &quot;Cleaning up /media/ann/HOLIDAY/ HOLIDAY [SanDisk 1.00 Cruzer Blade]&quot;</extracomment>
        <translation>Bereinigung von %1 %2 [%3]</translation>
    </message>
    <message>
        <source>Cleaning up %1    [%2]</source>
        <extracomment>The progress window&apos;s status line while a folder is cleaned: %1 the folder, %2 the word &quot;Folder&quot;; keep the four blanks</extracomment>
        <translation>Bereinigung von %1    [%2]</translation>
    </message>
</context>
<context>
    <name>wndAbout</name>
    <message>
        <source>About</source>
        <translation>Über Brisklo</translation>
    </message>
    <message>
        <source>Brisklo</source>
        <translation>Brisklo</translation>
    </message>
    <message>
        <source>Released</source>
        <extracomment>A label before the date this version was released (a past participle, not a verb)</extracomment>
        <translation>Veröffentlicht</translation>
    </message>
    <message>
        <source>&amp;Homepage</source>
        <translation>&amp;Homepage</translation>
    </message>
    <message>
        <source>Send &amp;Feedback</source>
        <translation>&amp;Feedback senden</translation>
    </message>
    <message>
        <source>Check for &amp;updates</source>
        <translation>Nach &amp;Updates suchen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Brisklo logo</source>
        <translation>Brisklo-Logo</translation>
    </message>
    <message>
        <source>Open Brisklo&apos;s home page in the web browser</source>
        <translation>Die Homepage von Brisklo im Webbrowser öffnen</translation>
    </message>
    <message>
        <source>Open the page for your feedback in the web browser</source>
        <translation>Die Seite für Ihr Feedback im Webbrowser öffnen</translation>
    </message>
    <message>
        <source>Ask Brisklo&apos;s web site whether a newer version exists</source>
        <translation>Auf der Website von Brisklo nachsehen, ob es eine neuere Version gibt</translation>
    </message>
    <message>
        <source>The link opens Brisklo&apos;s home page in the web browser</source>
        <translation>Der Link öffnet die Homepage von Brisklo im Webbrowser</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>The server&apos;s answer was not understood.</source>
        <translation>Die Antwort des Servers wurde nicht verstanden.</translation>
    </message>
    <message>
        <source>New Version Check</source>
        <translation>Suche nach neuer Version</translation>
    </message>
    <message>
        <source>A new version is available for download: Brisklo v%1</source>
        <translation>Eine neue Version steht zum Herunterladen bereit: Brisklo v%1</translation>
    </message>
    <message>
        <source>Installed version is the most current one</source>
        <translation>Die installierte Version ist die neueste</translation>
    </message>
    <message>
        <source>Open &amp;Download Page</source>
        <extracomment>Button beside OK in the box that tells of a new version: opens Brisklo&apos;s home page, where the new version can be downloaded, in the web browser.</extracomment>
        <translation>&amp;Download-Seite öffnen</translation>
    </message>
    <message>
        <source>About Brisklo</source>
        <translation>Über Brisklo</translation>
    </message>
    <message>
        <source>We make it &lt;b&gt;free&lt;/b&gt; in the hope you will like it so much you will try our &lt;a href=&quot;#&quot;&gt;other software&lt;/a&gt;.</source>
        <translation>Wir stellen es &lt;b&gt;kostenlos&lt;/b&gt; zur Verfügung, in der Hoffnung, dass es Ihnen so gut gefällt, dass Sie auch unsere &lt;a href=&quot;#&quot;&gt;andere Software&lt;/a&gt; ausprobieren.</translation>
    </message>
</context>
<context>
    <name>wndBrisklo</name>
    <message>
        <source>&amp;Open</source>
        <extracomment>The tray menu&apos;s command that shows the main window</extracomment>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Pre&amp;view Custom Cleanup</source>
        <translation>&amp;Vorschau der Ordnerbereinigung</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>Ve&amp;rlauf</translation>
    </message>
    <message>
        <source>Are you sure you want to cleanup all USB Drives connected?</source>
        <translation>Möchten Sie wirklich alle angeschlossenen USB-Laufwerke bereinigen?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>No USB Drives found to cleanup.</source>
        <translation>Keine USB-Laufwerke zum Bereinigen gefunden.</translation>
    </message>
    <message>
        <source>Select folder to cleanup</source>
        <translation>Zu bereinigenden Ordner wählen</translation>
    </message>
    <message>
        <source>The history of cleanups cannot be written (%1). Cleanups go on without it.</source>
        <extracomment>%1 is the reason, such as the system&apos;s &quot;Permission denied&quot;</extracomment>
        <translation>Der Verlauf der Bereinigungen kann nicht geschrieben werden (%1). Bereinigungen laufen ohne ihn weiter.</translation>
    </message>
    <message>
        <source>The cleanup of %1 [%2] was not complete. %3</source>
        <extracomment>A tray message after a silent cleanup. %1 is the drive&apos;s folder, %2 its maker and model, %3 a whole sentence, such as &quot;2 entries could not be removed or read (Permission denied).&quot;</extracomment>
        <translation>Die Bereinigung von %1 [%2] war nicht vollständig. %3</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Suche nach Updates</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>Read by screen readers for the main window&apos;s status bar (a noun)</extracomment>
        <translation>Status</translation>
    </message>
    <message>
        <source>Brisklo does not clean %1: it is a system folder, which holds the operating system or its programs. Choose a folder of your own or a USB drive.</source>
        <translation>Brisklo bereinigt %1 nicht: Es ist ein Systemordner, der das Betriebssystem oder seine Programme enthält. Wählen Sie einen eigenen Ordner oder ein USB-Laufwerk.</translation>
    </message>
    <message>
        <source>The server&apos;s answer was not understood.</source>
        <translation>Die Antwort des Servers wurde nicht verstanden.</translation>
    </message>
    <message>
        <source>New Version Check</source>
        <translation>Suche nach neuer Version</translation>
    </message>
    <message>
        <source>A new version is available for download: Brisklo v%1</source>
        <translation>Eine neue Version steht zum Herunterladen bereit: Brisklo v%1</translation>
    </message>
    <message>
        <source>Installed version is the most current one</source>
        <translation>Die installierte Version ist die neueste</translation>
    </message>
    <message>
        <source>Open &amp;Download Page</source>
        <extracomment>Button beside OK in the box that tells of a new version: opens Brisklo&apos;s home page, where the new version can be downloaded, in the web browser.</extracomment>
        <translation>&amp;Download-Seite öffnen</translation>
    </message>
    <message>
        <source>&amp;Eject</source>
        <extracomment>A submenu of the tray menu listing the connected drives: each is cleaned, then ejected</extracomment>
        <translation>Aus&amp;werfen</translation>
    </message>
</context>
<context>
    <name>wndBriskloClass</name>
    <message>
        <source>Brisklo</source>
        <translation>Brisklo</translation>
    </message>
    <message>
        <source>Cleanup USB Memory Drive Now</source>
        <extracomment>A big button of the main window: choose USB drives and clean them up now. Use the same term for a USB drive as everywhere else</extracomment>
        <translation>USB-Laufwerk jetzt bereinigen</translation>
    </message>
    <message>
        <source>Remove unnecessary objects from the drive</source>
        <translation>Überflüssige Objekte vom Laufwerk entfernen</translation>
    </message>
    <message>
        <source>Cleanup All USB Memory Drives Now</source>
        <extracomment>A big button of the main window: clean up every connected USB drive now. Use the same term for a USB drive as everywhere else</extracomment>
        <translation>Alle USB-Laufwerke jetzt bereinigen</translation>
    </message>
    <message>
        <source>Remove unnecessary objects from all USB drives</source>
        <translation>Überflüssige Objekte von allen USB-Laufwerken entfernen</translation>
    </message>
    <message>
        <source>Custom Cleanup</source>
        <translation>Ordner bereinigen</translation>
    </message>
    <message>
        <source>Remove unnecessary objects from folder</source>
        <translation>Überflüssige Objekte aus einem Ordner entfernen</translation>
    </message>
    <message>
        <source>&amp;Brisklo</source>
        <translation>&amp;Brisklo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Clenup &amp;USB Drive</source>
        <translation>&amp;USB-Laufwerk bereinigen</translation>
    </message>
    <message>
        <source>Cleanup &amp;All USB Drives</source>
        <translation>&amp;Alle USB-Laufwerke bereinigen</translation>
    </message>
    <message>
        <source>&amp;Custom Cleanup</source>
        <translation>&amp;Ordner bereinigen</translation>
    </message>
    <message>
        <source>&amp;Shutdown</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>&amp;Online-Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über Brisklo</translation>
    </message>
    <message>
        <source>&amp;Check For Updates</source>
        <translation>Nach &amp;Updates suchen</translation>
    </message>
    <message>
        <source>&amp;Close to tray</source>
        <extracomment>A menu command: hide the main window, leaving only the icon in the notification area</extracomment>
        <translation>In den &amp;Infobereich minimieren</translation>
    </message>
</context>
<context>
    <name>wndDetails</name>
    <message>
        <source>Cleanup details</source>
        <translation>Details der Bereinigung</translation>
    </message>
</context>
<context>
    <name>wndHistory</name>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Clear &amp;history</source>
        <translation>&amp;Verlauf leeren</translation>
    </message>
    <message>
        <source>Clear the history of every cleanup?</source>
        <translation>Den Verlauf aller Bereinigungen leeren?</translation>
    </message>
    <message>
        <source>The history could not be cleared: %1</source>
        <translation>Der Verlauf konnte nicht geleert werden: %1</translation>
    </message>
    <message>
        <source>Cleanups</source>
        <extracomment>Read by screen readers for the list of the cleanups the program ran (a plural noun)</extracomment>
        <translation>Bereinigungen</translation>
    </message>
    <message>
        <source>Every cleanup Brisklo ran, newest first; the entries of the chosen one follow</source>
        <translation>Jede Bereinigung, die Brisklo ausgeführt hat, die neueste zuerst; darunter die Einträge der gewählten</translation>
    </message>
    <message>
        <source>Started by you</source>
        <extracomment>In a row of the history: the user started this cleanup with a command</extracomment>
        <translation>Von Ihnen gestartet</translation>
    </message>
    <message>
        <source>Automatic, with report</source>
        <extracomment>In a row of the history: a drive cleaned as it was connected, under the progress window and followed by the report</extracomment>
        <translation>Automatisch, mit Bericht</translation>
    </message>
    <message>
        <source>Automatic, silent</source>
        <extracomment>In a row of the history: a drive cleaned as it was connected, without any window</extracomment>
        <translation>Automatisch, ohne Anzeige</translation>
    </message>
    <message>
        <source>Removed %1 and %2, %3</source>
        <extracomment>In a row of the history. %1 is &quot;3 files&quot;, %2 &quot;2 folders&quot;, %3 the space freed (&quot;1.5 MB&quot;)</extracomment>
        <translation>%1 und %2 entfernt, %3</translation>
    </message>
    <message>
        <source>Stopped after removing %1 and %2, %3</source>
        <extracomment>In a row of the history: the cleanup was stopped before it had cleaned everything. %1 is &quot;3 files&quot;, %2 &quot;2 folders&quot;, %3 the space freed (&quot;1.5 MB&quot;)</extracomment>
        <translation>Abgebrochen, bis dahin %1 und %2 entfernt, %3</translation>
    </message>
    <message numerus="yes">
        <source>%Ln not removed</source>
        <extracomment>In a row of the history: files and folders the cleanup could not remove (or folders it could not read); the details below list them with the reasons</extracomment>
        <translation>
            <numerusform>%Ln nicht entfernt</numerusform>
            <numerusform>%Ln nicht entfernt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln not cleaned</source>
        <extracomment>In a row of the history: drives or folders the cleanup could not clean at all (they could not be opened, or are system folders)</extracomment>
        <translation>
            <numerusform>%Ln nicht bereinigt</numerusform>
            <numerusform>%Ln nicht bereinigt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wndOptions</name>
    <message>
        <source>Brisklo Options</source>
        <translation>Brisklo-Einstellungen</translation>
    </message>
    <message>
        <source>Run &amp;hidden</source>
        <translation>&amp;Versteckt starten</translation>
    </message>
    <message>
        <source>&amp;Automatically cleanup USB Drive when connected</source>
        <translation>USB-Laufwerk beim Anschließen automatisch &amp;bereinigen</translation>
    </message>
    <message>
        <source>S&amp;ilent auto-cleanup</source>
        <translation>Automatische Bereinigung ohne An&amp;zeige</translation>
    </message>
    <message>
        <source>Cleanup r&amp;ules</source>
        <translation>Bereinigungs&amp;regeln</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Modify</source>
        <translation>Än&amp;dern</translation>
    </message>
    <message>
        <source>R&amp;emove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <source>&amp;Run at log-on</source>
        <translation>Beim &amp;Anmelden starten</translation>
    </message>
    <message>
        <source>Rule:</source>
        <translation>Regel:</translation>
    </message>
    <message>
        <source>The rule &quot;%1&quot; can never match a name: %2.</source>
        <extracomment>%2 is the reason, such as &quot;not a valid pattern&quot;</extracomment>
        <translation>Die Regel „%1“ kann nie auf einen Namen passen: %2.</translation>
    </message>
    <message>
        <source>Brisklo</source>
        <translation>Brisklo</translation>
    </message>
    <message>
        <source>The rule &quot;%1&quot; matches every name: a cleanup with it removes everything on the drive or in the folder.

Use it anyway?</source>
        <translation>Die Regel „%1“ passt auf jeden Namen: Eine Bereinigung mit ihr entfernt alles auf dem Laufwerk oder im Ordner.

Trotzdem verwenden?</translation>
    </message>
    <message>
        <source>None of the stored cleanup rules can ever match a name, so a cleanup removes nothing. Modify them, or remove them all to use the default rules.</source>
        <translation>Keine der gespeicherten Bereinigungsregeln kann je auf einen Namen passen, eine Bereinigung entfernt also nichts. Ändern Sie sie, oder entfernen Sie alle, um die Standardregeln zu verwenden.</translation>
    </message>
    <message>
        <source>Add Cleanup Rule</source>
        <translation>Bereinigungsregel hinzufügen</translation>
    </message>
    <message>
        <source>Modify Cleanup Rule</source>
        <translation>Bereinigungsregel ändern</translation>
    </message>
    <message>
        <source>With no rules of its own, Brisklo cleans with its six default rules: %1. Saving the empty list brings them back.</source>
        <translation>Ohne eigene Regeln bereinigt Brisklo mit seinen sechs Standardregeln: %1. Das Speichern der leeren Liste stellt sie wieder her.</translation>
    </message>
    <message>
        <source>&amp;Run at Windows startup</source>
        <translation>&amp;Mit Windows starten</translation>
    </message>
    <message>
        <source>Start Brisklo each time you log on</source>
        <translation>Brisklo bei jeder Anmeldung starten</translation>
    </message>
    <message>
        <source>Start with only the notification-area icon, without the main window</source>
        <translation>Nur mit dem Symbol im Infobereich starten, ohne das Hauptfenster</translation>
    </message>
    <message>
        <source>Clean a connected drive without showing the progress or the report</source>
        <translation>Ein angeschlossenes Laufwerk bereinigen, ohne Fortschritt oder Bericht anzuzeigen</translation>
    </message>
    <message>
        <source>Cleanup rules</source>
        <translation>Bereinigungsregeln</translation>
    </message>
    <message>
        <source>The names of the files and folders a cleanup removes; * stands for any characters, ? for one</source>
        <translation>Die Namen der Dateien und Ordner, die eine Bereinigung entfernt; * steht für beliebige Zeichen, ? für eines</translation>
    </message>
    <message>
        <source>Add a cleanup rule</source>
        <translation>Eine Bereinigungsregel hinzufügen</translation>
    </message>
    <message>
        <source>Change the selected cleanup rule</source>
        <translation>Die gewählte Bereinigungsregel ändern</translation>
    </message>
    <message>
        <source>Remove the selected cleanup rule</source>
        <translation>Die gewählte Bereinigungsregel entfernen</translation>
    </message>
    <message>
        <source>Store the options and the rules</source>
        <translation>Die Einstellungen und die Regeln speichern</translation>
    </message>
    <message>
        <source>Close without storing any change</source>
        <translation>Schließen, ohne Änderungen zu speichern</translation>
    </message>
    <message>
        <source>Include USB &amp;hard disks and SSDs</source>
        <extracomment>Options: whether Cleanup All and the automatic cleanup also take disks on USB (SSDs, hard disks), not only memory sticks and cards</extracomment>
        <translation>&amp;USB-Festplatten und SSDs einbeziehen</translation>
    </message>
    <message>
        <source>Add rules &amp;for…</source>
        <extracomment>Options: a button whose menu lists systems (macOS, Windows, Linux desktops); choosing one adds the rules for the files that system leaves behind</extracomment>
        <translation>Regeln &amp;für…</translation>
    </message>
    <message>
        <source>Cleanup All and the automatic cleanup also clean disks connected through USB, not only memory sticks and cards</source>
        <extracomment>Read by screen readers for &quot;Include USB hard disks and SSDs&quot;</extracomment>
        <translation>Die Bereinigung aller Laufwerke und die automatische Bereinigung erfassen auch über USB angeschlossene Festplatten, nicht nur USB-Sticks und Speicherkarten</translation>
    </message>
    <message>
        <source>Add the rules for the files and folders another system leaves behind</source>
        <extracomment>Read by screen readers for &quot;Add rules for…&quot;</extracomment>
        <translation>Die Regeln für die Dateien und Ordner hinzufügen, die ein anderes System hinterlässt</translation>
    </message>
    <message>
        <source>The list holds every rule for %1 already.</source>
        <extracomment>%1 is a rule set&apos;s name from the menu of &quot;Add rules for…&quot;, such as &quot;macOS&quot;</extracomment>
        <translation>Die Liste enthält bereits jede Regel für %1.</translation>
    </message>
    <message>
        <source>Clean each USB drive with the rules below as soon as it is connected</source>
        <translation>Jedes USB-Laufwerk gleich beim Anschließen mit den Regeln unten bereinigen</translation>
    </message>
    <message>
        <source>The stored cleanup rules in %1 could not be read: %2. A cleanup therefore uses the default rules, which are shown here; Save stores the rules shown.</source>
        <extracomment>%2 is the reason, such as &quot;the file is damaged&quot; or the system&apos;s &quot;Permission denied&quot;</extracomment>
        <translation>Die gespeicherten Bereinigungsregeln in %1 konnten nicht gelesen werden: %2. Eine Bereinigung verwendet daher die Standardregeln, die hier gezeigt werden; „Speichern“ speichert die gezeigten Regeln.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>wndPreview</name>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Nothing has been removed yet. This is what the cleanup would remove:</source>
        <translation>Noch wurde nichts entfernt. Das würde die Bereinigung entfernen:</translation>
    </message>
    <message>
        <source>Clean &amp;up now</source>
        <translation>Jetzt &amp;bereinigen</translation>
    </message>
    <message>
        <source>Remove the entries listed</source>
        <translation>Die aufgelisteten Einträge entfernen</translation>
    </message>
</context>
<context>
    <name>wndProgress</name>
    <message>
        <source>Refreshing USB Drive</source>
        <translation>USB-Laufwerk wird bereinigt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Are you sure you want to abort cleanup process?</source>
        <translation>Möchten Sie die Bereinigung wirklich abbrechen?</translation>
    </message>
    <message>
        <source>Cleanup progress</source>
        <translation>Fortschritt der Bereinigung</translation>
    </message>
    <message>
        <source>Fills while the cleanup runs; full when it has ended</source>
        <translation>Füllt sich, während die Bereinigung läuft; voll, wenn sie beendet ist</translation>
    </message>
    <message>
        <source>Stop the cleanup, after a question</source>
        <translation>Die Bereinigung nach einer Rückfrage abbrechen</translation>
    </message>
    <message>
        <source>Cleanup is in progress...</source>
        <translation>Bereinigung läuft …</translation>
    </message>
</context>
<context>
    <name>wndRefreshDrive</name>
    <message>
        <source>Refresf USB Drive</source>
        <translation>USB-Laufwerk bereinigen</translation>
    </message>
    <message>
        <source>&amp;Available USB Drives list</source>
        <translation>Verfügbare &amp;USB-Laufwerke</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <extracomment>A button: clean up the checked drives (a verb)</extracomment>
        <translation>Bereinigen</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Vorschau</translation>
    </message>
    <message>
        <source>Available USB Drives</source>
        <translation>Verfügbare USB-Laufwerke</translation>
    </message>
    <message>
        <source>Check each drive to clean up</source>
        <translation>Jedes zu bereinigende Laufwerk ankreuzen</translation>
    </message>
    <message>
        <source>Check or uncheck every drive</source>
        <translation>Alle Laufwerke ankreuzen oder keines</translation>
    </message>
    <message>
        <source>Not listed, as their devices do not answer: %1. Remove such a drive and connect it again.</source>
        <extracomment>A note under the drive list: %1 lists the folders of drives (as &quot;/media/ann/STICK&quot;) whose devices did not answer when asked what they are</extracomment>
        <translation>Nicht aufgeführt, weil ihre Geräte nicht antworten: %1. Ein solches Laufwerk abziehen und wieder anschließen.</translation>
    </message>
    <message>
        <source>Look for the connected drives again</source>
        <translation>Erneut nach angeschlossenen Laufwerken suchen</translation>
    </message>
    <message>
        <source>Clean up the checked drives</source>
        <translation>Die angekreuzten Laufwerke bereinigen</translation>
    </message>
    <message>
        <source>Show what a cleanup of the checked drives would remove, before anything is removed</source>
        <translation>Zeigen, was eine Bereinigung der angekreuzten Laufwerke entfernen würde, bevor etwas entfernt wird</translation>
    </message>
    <message>
        <source>Clean up and &amp;eject</source>
        <extracomment>A button: cleans the checked drives, then ejects them so that they can be pulled out</extracomment>
        <translation>Bereinigen und &amp;auswerfen</translation>
    </message>
    <message>
        <source>Clean up the checked drives, then eject them so that they can be pulled out</source>
        <extracomment>Read by screen readers for the button &quot;Clean up and eject&quot;</extracomment>
        <translation>Die markierten Laufwerke bereinigen, dann auswerfen, damit sie abgezogen werden können</translation>
    </message>
    <message>
        <source>No USB drive is connected</source>
        <translation>Kein USB-Laufwerk angeschlossen</translation>
    </message>
    <message>
        <source>Cleanup USB Memory Drive Now</source>
        <translation>USB-Laufwerk jetzt bereinigen</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Rescan device list</source>
        <translation>Geräteliste neu einlesen</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Keine auswählen</translation>
    </message>
</context>
<context>
    <name>wndRefreshResult</name>
    <message>
        <source>Drive refresh statistics</source>
        <translation>Statistik der Bereinigung</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Details…</source>
        <translation>&amp;Details…</translation>
    </message>
    <message>
        <source>Cleanup Results</source>
        <translation>Ergebnis der Bereinigung</translation>
    </message>
</context>
<context>
    <name>wndResults</name>
    <message>
        <source>Cleanup report</source>
        <translation>Bericht der Bereinigung</translation>
    </message>
    <message>
        <source>The figures of each drive and folder cleaned, as text</source>
        <translation>Die Zahlen jedes bereinigten Laufwerks und Ordners, als Text</translation>
    </message>
    <message>
        <source>List every entry removed and every one that could not be removed</source>
        <translation>Jeden entfernten Eintrag auflisten und jeden, der nicht entfernt werden konnte</translation>
    </message>
</context>
</TS>
