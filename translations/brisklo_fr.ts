<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AppSettings</name>
    <message>
        <source>it is a folder</source>
        <extracomment>Why the stored rules cannot be read, as in &quot;The stored cleanup rules in FILE could not be read: it is a folder.&quot;</extracomment>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <extracomment>Why the stored rules cannot be read, as in &quot;The stored cleanup rules in FILE could not be read: the file is damaged.&quot;</extracomment>
        <translation>le fichier est endommagé</translation>
    </message>
    <message>
        <source>the rule list is cut off</source>
        <extracomment>Why the stored rules cannot be read, as in &quot;The stored cleanup rules in FILE could not be read: the rule list is cut off.&quot;</extracomment>
        <translation>la liste des règles est tronquée</translation>
    </message>
    <message>
        <source>the settings cannot be read</source>
        <extracomment>Why the stored rules cannot be read, as in &quot;The stored cleanup rules in FILE could not be read: the settings cannot be read.&quot;</extracomment>
        <translation>les réglages ne peuvent pas être lus</translation>
    </message>
</context>
<context>
    <name>CleanupDetailsModel</name>
    <message>
        <source>Path</source>
        <extracomment>Heading of the details&apos; column of paths, relative to the drive or folder cleaned</extracomment>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>Heading of the details&apos; column of each removed file&apos;s or folder&apos;s size</extracomment>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>Heading of the details&apos; column that says whether each entry was removed, and why not</extracomment>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Not read: %1</source>
        <extracomment>In the details&apos; Result column: a folder the cleanup could not read; %1 is the reason, such as the system&apos;s &quot;Permission denied&quot;</extracomment>
        <translation>Non lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Not removed: %1</source>
        <extracomment>In the details&apos; Result column: an entry the cleanup could not remove; %1 is the reason, such as the system&apos;s &quot;Permission denied&quot;</extracomment>
        <translation>Non supprimé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Would be removed</source>
        <extracomment>In the Result column of a preview: the cleanup would remove this entry</extracomment>
        <translation>Serait supprimé</translation>
    </message>
    <message>
        <source>Removed</source>
        <extracomment>In the details&apos; Result column: the cleanup removed this entry</extracomment>
        <translation>Supprimé</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more removed entries, not kept</source>
        <extracomment>The last row of a long list: the details keep the first 10,000 removed entries of each drive or folder; the rest were removed too, but are only counted, not listed</extracomment>
        <translation>
            <numerusform>… et %n autre élément supprimé, non conservé</numerusform>
            <numerusform>… et %n autres éléments supprimés, non conservés</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CleanupDetailsView</name>
    <message>
        <source>&amp;Save as text…</source>
        <translation>&amp;Enregistrer en texte…</translation>
    </message>
    <message>
        <source>Save as text</source>
        <translation>Enregistrer en texte</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Fichiers texte (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The details could not be saved in %1: %2</source>
        <translation>Les détails n&apos;ont pas pu être enregistrés dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Target</source>
        <extracomment>Read by screen readers for the box that chooses which drive or folder of the cleanup is listed (a noun: the drive or folder cleaned)</extracomment>
        <translation>Cible</translation>
    </message>
    <message>
        <source>The drive or folder whose entries are listed</source>
        <translation>Le lecteur ou le dossier dont les éléments sont listés</translation>
    </message>
    <message>
        <source>Entries</source>
        <extracomment>Read by screen readers for the list of the files and folders removed or not removed</extracomment>
        <translation>Éléments</translation>
    </message>
    <message>
        <source>Write the details of every target to a text file</source>
        <translation>Écrire les détails de chaque cible dans un fichier texte</translation>
    </message>
    <message>
        <source>Each entry the cleanup would remove, with its size</source>
        <translation>Chaque élément que le nettoyage supprimerait, avec sa taille</translation>
    </message>
    <message>
        <source>Each entry the cleanup removed, with its size, and each one it could not remove, with the reason</source>
        <translation>Chaque élément supprimé par le nettoyage, avec sa taille, et chaque élément qu&apos;il n&apos;a pas pu supprimer, avec la raison</translation>
    </message>
    <message>
        <source>Brisklo preview %1</source>
        <extracomment>The file name &quot;Save as text…&quot; suggests for a preview; %1 is the date and time, as &quot;2026-12-16 0912&quot;. File names cannot hold slashes, colons, stars, question marks, quotation marks, angle brackets or bars</extracomment>
        <translation>Aperçu Brisklo %1</translation>
    </message>
    <message>
        <source>Brisklo cleanup %1</source>
        <extracomment>The file name &quot;Save as text…&quot; suggests for a cleanup; %1 is the date and time, as &quot;2026-12-16 0912&quot;. File names cannot hold slashes, colons, stars, question marks, quotation marks, angle brackets or bars</extracomment>
        <translation>Nettoyage Brisklo %1</translation>
    </message>
</context>
<context>
    <name>CleanupHistory</name>
    <message>
        <source>cannot create the folder %1</source>
        <extracomment>Why the history cannot be written, as in &quot;The history of cleanups cannot be written (cannot create the folder /home/ann/.local/state/Brisklo). Cleanups go on without it.&quot;</extracomment>
        <translation>impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>the cleanup is too large for the history</source>
        <extracomment>Why the history cannot be written, as in &quot;The history of cleanups cannot be written (the cleanup is too large for the history). Cleanups go on without it.&quot;</extracomment>
        <translation>le nettoyage est trop volumineux pour l&apos;historique</translation>
    </message>
</context>
<context>
    <name>CleanupReport</name>
    <message>
        <source>Target path</source>
        <extracomment>A row of the report: the folder of the drive that was cleaned, as &quot;/media/ann/HOLIDAY/&quot;</extracomment>
        <translation>Chemin de la cible</translation>
    </message>
    <message>
        <source>Device info</source>
        <extracomment>A row of the report: the drive&apos;s maker and model, as &quot;SanDisk 1.00 Cruzer Blade&quot;</extracomment>
        <translation>Périphérique</translation>
    </message>
    <message>
        <source>Volume label</source>
        <extracomment>A row of the report: the name the drive&apos;s volume carries, as &quot;HOLIDAY&quot;</extracomment>
        <translation>Nom du volume</translation>
    </message>
    <message>
        <source>Free space before cleanup</source>
        <translation>Espace libre avant le nettoyage</translation>
    </message>
    <message>
        <source>Free space after cleanup</source>
        <translation>Espace libre après le nettoyage</translation>
    </message>
    <message>
        <source>Space freed</source>
        <translation>Espace libéré</translation>
    </message>
    <message>
        <source>Total files removed</source>
        <translation>Fichiers supprimés</translation>
    </message>
    <message>
        <source>Total folders removed</source>
        <translation>Dossiers supprimés</translation>
    </message>
    <message>
        <source>Total space freed</source>
        <translation>Espace libéré au total</translation>
    </message>
    <message>
        <source>Kind of drive</source>
        <extracomment>A row of the report: the drive&apos;s kind, &quot;memory stick&quot;, &quot;USB disk&quot; or &quot;memory card&quot;</extracomment>
        <translation>Type de lecteur</translation>
    </message>
    <message numerus="yes">
        <source>%Ln entries could not be removed or read (%1).</source>
        <extracomment>In the report and in a tray message, after what a cleanup removed: the files and folders it could not remove (or folders it could not read). %1 is the system&apos;s reason for the first of them, such as &quot;Permission denied&quot;</extracomment>
        <translation>
            <numerusform>%Ln élément n&apos;a pas pu être supprimé ou lu (%1).</numerusform>
            <numerusform>%Ln éléments n&apos;ont pas pu être supprimés ou lus (%1).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CleanupRules</name>
    <message>
        <source>an empty rule matches no name</source>
        <extracomment>Why a rule can never match, as in &quot;The rule &quot;&quot; can never match a name: an empty rule matches no name.&quot;</extracomment>
        <translation>une règle vide ne correspond à aucun nom</translation>
    </message>
    <message>
        <source>a name never holds &quot;/&quot;; rules match names only</source>
        <extracomment>Why a rule can never match, as in &quot;The rule &quot;Docs/.DS_Store&quot; can never match a name: a name never holds &quot;/&quot;; rules match names only.&quot;</extracomment>
        <translation>un nom ne contient jamais «&#xa0;/&#xa0;»&#x202f;; les règles ne portent que sur des noms</translation>
    </message>
    <message>
        <source>not a valid pattern</source>
        <extracomment>Why a rule can never match, as in &quot;The rule &quot;[z-a]&quot; can never match a name: not a valid pattern.&quot; (a set left open, or a range from a later to an earlier character)</extracomment>
        <translation>ce n&apos;est pas un motif valide</translation>
    </message>
    <message>
        <source>a byte that is not text may not stand inside brackets</source>
        <extracomment>Why a rule can never match, as in &quot;The rule ... can never match a name: a byte that is not text may not stand inside brackets.&quot; (a byte of the rule that is not UTF-8)</extracomment>
        <translation>un octet qui n&apos;est pas du texte ne peut pas figurer entre crochets</translation>
    </message>
</context>
<context>
    <name>CleanupWalk</name>
    <message>
        <source>another file system is mounted there; it was left as it is</source>
        <extracomment>Why the cleanup left a folder, after &quot;Not removed: &quot; in the details&apos; Result column</extracomment>
        <translation>un autre système de fichiers y est monté&#x202f;; il a été laissé tel quel</translation>
    </message>
    <message>
        <source>a folder of this branch was moved during the cleanup; the rest of the branch was left as it is</source>
        <extracomment>Why the cleanup left a folder, after &quot;Not removed: &quot; in the details&apos; Result column</extracomment>
        <translation>un dossier de cette branche a été déplacé pendant le nettoyage&#x202f;; le reste de la branche a été laissé tel quel</translation>
    </message>
    <message>
        <source>this folder is also one of the folders it is in (a file system loop); it was left as it is</source>
        <extracomment>Why the cleanup left a folder, after &quot;Not removed: &quot; in the details&apos; Result column</extracomment>
        <translation>ce dossier est aussi l&apos;un des dossiers qui le contiennent (une boucle du système de fichiers)&#x202f;; il a été laissé tel quel</translation>
    </message>
</context>
<context>
    <name>DetailsFile</name>
    <message>
        <source>Target path</source>
        <extracomment>A line of a saved details file, before a tab and the folder of the drive or the folder that was cleaned</extracomment>
        <translation>Chemin de la cible</translation>
    </message>
    <message>
        <source>Device info</source>
        <extracomment>A line of a saved details file, before a tab and the drive&apos;s maker and model (or &quot;Folder&quot;)</extracomment>
        <translation>Périphérique</translation>
    </message>
    <message>
        <source>Volume label</source>
        <extracomment>A line of a saved details file, before a tab and the name of the drive&apos;s volume</extracomment>
        <translation>Nom du volume</translation>
    </message>
</context>
<context>
    <name>DriveEject</name>
    <message>
        <source>You can now remove %1 [%2].</source>
        <extracomment>%1 is a drive&apos;s folder, %2 its device, e.g. &quot;SanDisk 1.00 Cruzer Blade&quot;</extracomment>
        <translation>Vous pouvez maintenant retirer %1 [%2].</translation>
    </message>
    <message>
        <source>%1 [%2] could not be ejected: %3</source>
        <extracomment>%3 is the system&apos;s reason, e.g. &quot;target is busy (in use by vlc (1234))&quot;</extracomment>
        <translation>%1 [%2] n&apos;a pas pu être éjecté&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>DriveKind</name>
    <message>
        <source>memory stick</source>
        <extracomment>The kind of a drive, shown after it in the drive list and the report: a USB stick (removable media on USB, a card in a USB card reader too)</extracomment>
        <translation>clé USB</translation>
    </message>
    <message>
        <source>USB disk</source>
        <extracomment>The kind of a drive, shown after it in the drive list and the report: an SSD or a hard disk in a USB case</extracomment>
        <translation>disque USB</translation>
    </message>
    <message>
        <source>memory card</source>
        <extracomment>The kind of a drive, shown after it in the drive list and the report: an SD card in the computer&apos;s own card slot</extracomment>
        <translation>carte mémoire</translation>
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
        <translation>Bureaux Linux</translation>
    </message>
</context>
<context>
    <name>TargetText</name>
    <message>
        <source>Folder</source>
        <extracomment>Where a drive shows its maker and model, a folder that was cleaned shows this, as in &quot;/home/ann/Photos/ [Folder]&quot;: the kind of target</extracomment>
        <translation>Dossier</translation>
    </message>
    <message numerus="yes">
        <source>%1 files</source>
        <extracomment>A count that goes into &quot;Removed %1 and %2, %3.&quot;</extracomment>
        <translation>
            <numerusform>%1 fichier</numerusform>
            <numerusform>%1 fichiers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 folders</source>
        <extracomment>A count that goes into &quot;Removed %1 and %2, %3.&quot;</extracomment>
        <translation>
            <numerusform>%1 dossier</numerusform>
            <numerusform>%1 dossiers</numerusform>
        </translation>
    </message>
    <message>
        <source>Not cleaned: the cleanup was stopped before it.</source>
        <extracomment>The figures of a drive or folder the cleanup never reached, as it was stopped first</extracomment>
        <translation>Non nettoyé&#xa0;: le nettoyage a été arrêté avant.</translation>
    </message>
    <message>
        <source>Could not be opened: %1</source>
        <extracomment>The figures of a drive or folder the cleanup could not open; %1 is the system&apos;s reason, such as &quot;No such file or directory&quot;</extracomment>
        <translation>Ouverture impossible&#xa0;: %1</translation>
    </message>
    <message>
        <source>Would remove %1 and %2, %3.</source>
        <extracomment>The figures of a preview: what the cleanup would remove. %1 is &quot;3 files&quot;, %2 &quot;2 folders&quot;, %3 the space it would free (&quot;1.5 MB&quot;)</extracomment>
        <translation>Le nettoyage supprimerait %1 et %2 (%3).</translation>
    </message>
    <message>
        <source>Removed %1 and %2, %3.</source>
        <extracomment>The figures of a cleanup: what it removed. %1 is &quot;3 files&quot;, %2 &quot;2 folders&quot;, %3 the space freed (&quot;1.5 MB&quot;)</extracomment>
        <translation>%1 et %2 supprimés, %3.</translation>
    </message>
    <message>
        <source>Free space %1 before, %2 after.</source>
        <extracomment>A sentence after &quot;Removed %1 and %2, %3.&quot;: the drive&apos;s free space before the cleanup and after it, as &quot;1.5 GB&quot;</extracomment>
        <translation>Espace libre&#xa0;: %1 avant, %2 après.</translation>
    </message>
    <message>
        <source>Refused: a system folder, which holds the operating system or its programs.</source>
        <translation>Refusé&#xa0;: un dossier système, qui contient le système d&apos;exploitation ou ses programmes.</translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes</source>
        <extracomment>An exact size in a saved text: &quot;1 byte&quot;, &quot;41,216 bytes&quot;</extracomment>
        <translation>
            <numerusform>%1&#xa0;octet</numerusform>
            <numerusform>%1&#xa0;octets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln entries not removed or not read.</source>
        <extracomment>A sentence after &quot;Removed %1 and %2, %3.&quot;: the files and folders the cleanup could not remove, or folders it could not read</extracomment>
        <translation>
            <numerusform>%Ln élément non supprimé ou non lu.</numerusform>
            <numerusform>%Ln éléments non supprimés ou non lus.</numerusform>
        </translation>
    </message>
    <message>
        <source>Refused: Brisklo could not check whether it lies inside a system folder: %1</source>
        <extracomment>The figures of a folder refused because Brisklo could not tell whether it lies inside a system folder; %1 is the system&apos;s reason, such as &quot;Access is denied&quot;</extracomment>
        <translation>Refusé&#xa0;: Brisklo n&apos;a pas pu vérifier s&apos;il se trouve dans un dossier système&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>UpdateClient</name>
    <message>
        <source>The server did not answer in time.</source>
        <translation>Le serveur n&apos;a pas répondu à temps.</translation>
    </message>
    <message>
        <source>The server answered with HTTP status %1 instead of the version file.</source>
        <translation>Le serveur a répondu avec le statut HTTP %1 au lieu du fichier de version.</translation>
    </message>
    <message>
        <source>The server&apos;s answer was not understood.</source>
        <translation>La réponse du serveur n&apos;a pas été comprise.</translation>
    </message>
    <message>
        <source>The update server could not be found. Is the computer connected to the Internet?</source>
        <translation>Le serveur de mises à jour est introuvable. L&apos;ordinateur est-il connecté à Internet&#x202f;?</translation>
    </message>
    <message>
        <source>The update server refused the connection. Please try again later.</source>
        <translation>Le serveur de mises à jour a refusé la connexion. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>The update server closed the connection before it answered. Please try again later.</source>
        <translation>Le serveur de mises à jour a fermé la connexion avant de répondre. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>The network is not available. Is the computer connected to the Internet?</source>
        <translation>Le réseau n&apos;est pas disponible. L&apos;ordinateur est-il connecté à Internet&#x202f;?</translation>
    </message>
    <message>
        <source>The proxy server could not be used for the update check.</source>
        <translation>Le serveur mandataire n&apos;a pas pu être utilisé pour rechercher les mises à jour.</translation>
    </message>
    <message>
        <source>The update check failed.</source>
        <translation>La recherche de mises à jour a échoué.</translation>
    </message>
    <message numerus="yes">
        <source>No complete answer within %Ln second(s).</source>
        <translation>
            <numerusform>Aucune réponse complète en %Ln seconde.</numerusform>
            <numerusform>Aucune réponse complète en %Ln secondes.</numerusform>
        </translation>
    </message>
    <message>
        <source>The answer of the server is larger than %L1 KiB.</source>
        <translation>La réponse du serveur dépasse %L1 Kio.</translation>
    </message>
</context>
<context>
    <name>myCleanupThread</name>
    <message>
        <source>Initializing cleanup</source>
        <extracomment>The progress window&apos;s status line before the cleanup&apos;s first drive or folder</extracomment>
        <translation>Préparation du nettoyage</translation>
    </message>
    <message>
        <source>Looking for what to remove in %1</source>
        <translation>Recherche des éléments à supprimer dans %1</translation>
    </message>
    <message>
        <source>Cleaning up %1 %2 [%3]</source>
        <extracomment>The progress window&apos;s status line while a drive is cleaned: %1 its folder, %2 its volume&apos;s name, %3 its maker and model, as &quot;Cleaning up /media/ann/HOLIDAY/ HOLIDAY [SanDisk 1.00 Cruzer Blade]&quot;</extracomment>
        <translation>Nettoyage de %1 %2 [%3]</translation>
    </message>
    <message>
        <source>Cleaning up %1    [%2]</source>
        <extracomment>The progress window&apos;s status line while a folder is cleaned: %1 the folder, %2 the word &quot;Folder&quot;; keep the four blanks</extracomment>
        <translation>Nettoyage de %1    [%2]</translation>
    </message>
</context>
<context>
    <name>wndAbout</name>
    <message>
        <source>About</source>
        <translation>À propos de Brisklo</translation>
    </message>
    <message>
        <source>Brisklo</source>
        <translation>Brisklo</translation>
    </message>
    <message>
        <source>Released</source>
        <extracomment>A label before the date this version was released (a past participle, not a verb)</extracomment>
        <translation>Publié le</translation>
    </message>
    <message>
        <source>&amp;Homepage</source>
        <translation>Site &amp;web</translation>
    </message>
    <message>
        <source>Send &amp;Feedback</source>
        <translation>Envoyer un &amp;avis</translation>
    </message>
    <message>
        <source>Check for &amp;updates</source>
        <translation>Rechercher des &amp;mises à jour</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Brisklo logo</source>
        <translation>Logo de Brisklo</translation>
    </message>
    <message>
        <source>Open Brisklo&apos;s home page in the web browser</source>
        <translation>Ouvrir le site de Brisklo dans le navigateur web</translation>
    </message>
    <message>
        <source>Open the page for your feedback in the web browser</source>
        <translation>Ouvrir la page pour donner votre avis dans le navigateur web</translation>
    </message>
    <message>
        <source>Ask Brisklo&apos;s web site whether a newer version exists</source>
        <translation>Demander au site de Brisklo si une version plus récente existe</translation>
    </message>
    <message>
        <source>The link opens Brisklo&apos;s home page in the web browser</source>
        <translation>Le lien ouvre le site de Brisklo dans le navigateur web</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>The server&apos;s answer was not understood.</source>
        <translation>La réponse du serveur n&apos;a pas été comprise.</translation>
    </message>
    <message>
        <source>New Version Check</source>
        <translation>Recherche de nouvelle version</translation>
    </message>
    <message>
        <source>A new version is available for download: Brisklo v%1</source>
        <translation>Une nouvelle version est disponible au téléchargement&#xa0;: Brisklo v%1</translation>
    </message>
    <message>
        <source>Installed version is the most current one</source>
        <translation>La version installée est la plus récente</translation>
    </message>
    <message>
        <source>Open &amp;Download Page</source>
        <extracomment>Button beside OK in the box that tells of a new version: opens Brisklo&apos;s home page, where the new version can be downloaded, in the web browser.</extracomment>
        <translation>Ouvrir la page de &amp;téléchargement</translation>
    </message>
    <message>
        <source>About Brisklo</source>
        <translation>À propos de Brisklo</translation>
    </message>
    <message>
        <source>We make it &lt;b&gt;free&lt;/b&gt; in the hope you will like it so much you will try our &lt;a href=&quot;#&quot;&gt;other software&lt;/a&gt;.</source>
        <translation>Nous le proposons &lt;b&gt;gratuitement&lt;/b&gt; dans l&apos;espoir qu&apos;il vous plaise au point que vous essayiez nos &lt;a href=&quot;#&quot;&gt;autres logiciels&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>wndBrisklo</name>
    <message>
        <source>&amp;Open</source>
        <extracomment>The tray menu&apos;s command that shows the main window</extracomment>
        <translation>Ou&amp;vrir</translation>
    </message>
    <message>
        <source>Pre&amp;view Custom Cleanup</source>
        <translation>&amp;Aperçu du nettoyage d&apos;un dossier</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historique</translation>
    </message>
    <message>
        <source>Are you sure you want to cleanup all USB Drives connected?</source>
        <translation>Voulez-vous vraiment nettoyer tous les lecteurs USB connectés&#x202f;?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>No USB Drives found to cleanup.</source>
        <translation>Aucun lecteur USB à nettoyer n&apos;a été trouvé.</translation>
    </message>
    <message>
        <source>Select folder to cleanup</source>
        <translation>Choisir le dossier à nettoyer</translation>
    </message>
    <message>
        <source>The history of cleanups cannot be written (%1). Cleanups go on without it.</source>
        <extracomment>%1 is the reason, such as the system&apos;s &quot;Permission denied&quot;</extracomment>
        <translation>L&apos;historique des nettoyages ne peut pas être écrit (%1). Les nettoyages continuent sans lui.</translation>
    </message>
    <message>
        <source>The cleanup of %1 [%2] was not complete. %3</source>
        <extracomment>A tray message after a silent cleanup. %1 is the drive&apos;s folder, %2 its maker and model, %3 a whole sentence, such as &quot;2 entries could not be removed or read (Permission denied).&quot;</extracomment>
        <translation>Le nettoyage de %1 [%2] n&apos;est pas complet. %3</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Recherche de mises à jour</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>Read by screen readers for the main window&apos;s status bar (a noun)</extracomment>
        <translation>État</translation>
    </message>
    <message>
        <source>Brisklo does not clean %1: it is a system folder, which holds the operating system or its programs. Choose a folder of your own or a USB drive.</source>
        <translation>Brisklo ne nettoie pas %1&#xa0;: c&apos;est un dossier système, qui contient le système d&apos;exploitation ou ses programmes. Choisissez l&apos;un de vos propres dossiers ou un lecteur USB.</translation>
    </message>
    <message>
        <source>The server&apos;s answer was not understood.</source>
        <translation>La réponse du serveur n&apos;a pas été comprise.</translation>
    </message>
    <message>
        <source>New Version Check</source>
        <translation>Recherche de nouvelle version</translation>
    </message>
    <message>
        <source>A new version is available for download: Brisklo v%1</source>
        <translation>Une nouvelle version est disponible au téléchargement&#xa0;: Brisklo v%1</translation>
    </message>
    <message>
        <source>Installed version is the most current one</source>
        <translation>La version installée est la plus récente</translation>
    </message>
    <message>
        <source>Open &amp;Download Page</source>
        <extracomment>Button beside OK in the box that tells of a new version: opens Brisklo&apos;s home page, where the new version can be downloaded, in the web browser.</extracomment>
        <translation>Ouvrir la page de &amp;téléchargement</translation>
    </message>
    <message>
        <source>&amp;Eject</source>
        <extracomment>A submenu of the tray menu listing the connected drives: each is cleaned, then ejected</extracomment>
        <translation>É&amp;jecter</translation>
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
        <translation>Nettoyer un lecteur USB maintenant</translation>
    </message>
    <message>
        <source>Remove unnecessary objects from the drive</source>
        <translation>Supprimer les éléments inutiles du lecteur</translation>
    </message>
    <message>
        <source>Cleanup All USB Memory Drives Now</source>
        <extracomment>A big button of the main window: clean up every connected USB drive now. Use the same term for a USB drive as everywhere else</extracomment>
        <translation>Nettoyer tous les lecteurs USB maintenant</translation>
    </message>
    <message>
        <source>Remove unnecessary objects from all USB drives</source>
        <translation>Supprimer les éléments inutiles de tous les lecteurs USB</translation>
    </message>
    <message>
        <source>Custom Cleanup</source>
        <translation>Nettoyer un dossier</translation>
    </message>
    <message>
        <source>Remove unnecessary objects from folder</source>
        <translation>Supprimer les éléments inutiles d&apos;un dossier</translation>
    </message>
    <message>
        <source>&amp;Brisklo</source>
        <translation>&amp;Brisklo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Clenup &amp;USB Drive</source>
        <translation>Nettoyer un lecteur &amp;USB</translation>
    </message>
    <message>
        <source>Cleanup &amp;All USB Drives</source>
        <translation>Ne&amp;ttoyer tous les lecteurs USB</translation>
    </message>
    <message>
        <source>&amp;Custom Cleanup</source>
        <translation>Nettoyer un &amp;dossier</translation>
    </message>
    <message>
        <source>&amp;Shutdown</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>&amp;Aide en ligne</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos de Brisklo</translation>
    </message>
    <message>
        <source>&amp;Check For Updates</source>
        <translation>&amp;Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>&amp;Close to tray</source>
        <extracomment>A menu command: hide the main window, leaving only the icon in the notification area</extracomment>
        <translation>&amp;Réduire dans la zone de notification</translation>
    </message>
</context>
<context>
    <name>wndDetails</name>
    <message>
        <source>Cleanup details</source>
        <translation>Détails du nettoyage</translation>
    </message>
</context>
<context>
    <name>wndHistory</name>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Clear &amp;history</source>
        <translation>Effacer l&apos;&amp;historique</translation>
    </message>
    <message>
        <source>Clear the history of every cleanup?</source>
        <translation>Effacer l&apos;historique de tous les nettoyages&#x202f;?</translation>
    </message>
    <message>
        <source>The history could not be cleared: %1</source>
        <translation>L&apos;historique n&apos;a pas pu être effacé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cleanups</source>
        <extracomment>Read by screen readers for the list of the cleanups the program ran (a plural noun)</extracomment>
        <translation>Nettoyages</translation>
    </message>
    <message>
        <source>Every cleanup Brisklo ran, newest first; the entries of the chosen one follow</source>
        <translation>Chaque nettoyage effectué par Brisklo, le plus récent en premier&#x202f;; les éléments de celui choisi suivent</translation>
    </message>
    <message>
        <source>Started by you</source>
        <extracomment>In a row of the history: the user started this cleanup with a command</extracomment>
        <translation>Lancé par vous</translation>
    </message>
    <message>
        <source>Automatic, with report</source>
        <extracomment>In a row of the history: a drive cleaned as it was connected, under the progress window and followed by the report</extracomment>
        <translation>Automatique, avec rapport</translation>
    </message>
    <message>
        <source>Automatic, silent</source>
        <extracomment>In a row of the history: a drive cleaned as it was connected, without any window</extracomment>
        <translation>Automatique, silencieux</translation>
    </message>
    <message>
        <source>Removed %1 and %2, %3</source>
        <extracomment>In a row of the history. %1 is &quot;3 files&quot;, %2 &quot;2 folders&quot;, %3 the space freed (&quot;1.5 MB&quot;)</extracomment>
        <translation>%1 et %2 supprimés, %3</translation>
    </message>
    <message>
        <source>Stopped after removing %1 and %2, %3</source>
        <extracomment>In a row of the history: the cleanup was stopped before it had cleaned everything. %1 is &quot;3 files&quot;, %2 &quot;2 folders&quot;, %3 the space freed (&quot;1.5 MB&quot;)</extracomment>
        <translation>Arrêté après la suppression de %1 et %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%Ln not removed</source>
        <extracomment>In a row of the history: files and folders the cleanup could not remove (or folders it could not read); the details below list them with the reasons</extracomment>
        <translation>
            <numerusform>%Ln non supprimé</numerusform>
            <numerusform>%Ln non supprimés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln not cleaned</source>
        <extracomment>In a row of the history: drives or folders the cleanup could not clean at all (they could not be opened, or are system folders)</extracomment>
        <translation>
            <numerusform>%Ln non nettoyé</numerusform>
            <numerusform>%Ln non nettoyés</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wndOptions</name>
    <message>
        <source>Brisklo Options</source>
        <translation>Options de Brisklo</translation>
    </message>
    <message>
        <source>Run &amp;hidden</source>
        <translation>Démarrer &amp;masqué</translation>
    </message>
    <message>
        <source>&amp;Automatically cleanup USB Drive when connected</source>
        <translation>Nettoyer &amp;automatiquement un lecteur USB à sa connexion</translation>
    </message>
    <message>
        <source>S&amp;ilent auto-cleanup</source>
        <translation>Nettoyage automatique &amp;silencieux</translation>
    </message>
    <message>
        <source>Cleanup r&amp;ules</source>
        <translation>&amp;Règles de nettoyage</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>A&amp;jouter</translation>
    </message>
    <message>
        <source>&amp;Modify</source>
        <translation>M&amp;odifier</translation>
    </message>
    <message>
        <source>R&amp;emove</source>
        <translation>Supprim&amp;er</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Enre&amp;gistrer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Annu&amp;ler</translation>
    </message>
    <message>
        <source>&amp;Run at log-on</source>
        <translation>&amp;Démarrer à l&apos;ouverture de session</translation>
    </message>
    <message>
        <source>Rule:</source>
        <translation>Règle&#xa0;:</translation>
    </message>
    <message>
        <source>The rule &quot;%1&quot; can never match a name: %2.</source>
        <extracomment>%2 is the reason, such as &quot;not a valid pattern&quot;</extracomment>
        <translation>La règle «&#xa0;%1&#xa0;» ne peut correspondre à aucun nom&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Brisklo</source>
        <translation>Brisklo</translation>
    </message>
    <message>
        <source>The rule &quot;%1&quot; matches every name: a cleanup with it removes everything on the drive or in the folder.

Use it anyway?</source>
        <translation>La règle «&#xa0;%1&#xa0;» correspond à tous les noms&#xa0;: un nettoyage avec elle supprime tout le contenu du lecteur ou du dossier.

L&apos;utiliser quand même&#x202f;?</translation>
    </message>
    <message>
        <source>None of the stored cleanup rules can ever match a name, so a cleanup removes nothing. Modify them, or remove them all to use the default rules.</source>
        <translation>Aucune des règles de nettoyage enregistrées ne peut correspondre à un nom&#x202f;; un nettoyage ne supprime donc rien. Modifiez-les, ou supprimez-les toutes pour utiliser les règles par défaut.</translation>
    </message>
    <message>
        <source>Add Cleanup Rule</source>
        <translation>Ajouter une règle de nettoyage</translation>
    </message>
    <message>
        <source>Modify Cleanup Rule</source>
        <translation>Modifier la règle de nettoyage</translation>
    </message>
    <message>
        <source>With no rules of its own, Brisklo cleans with its six default rules: %1. Saving the empty list brings them back.</source>
        <translation>Sans règles personnalisées, Brisklo nettoie avec ses six règles par défaut&#xa0;: %1. Enregistrer une liste vide rétablit ces règles.</translation>
    </message>
    <message>
        <source>&amp;Run at Windows startup</source>
        <translation>Démarrer avec &amp;Windows</translation>
    </message>
    <message>
        <source>Start Brisklo each time you log on</source>
        <translation>Démarrer Brisklo à chaque ouverture de session</translation>
    </message>
    <message>
        <source>Start with only the notification-area icon, without the main window</source>
        <translation>Démarrer avec la seule icône de la zone de notification, sans la fenêtre principale</translation>
    </message>
    <message>
        <source>Clean a connected drive without showing the progress or the report</source>
        <translation>Nettoyer un lecteur connecté sans afficher la progression ni le rapport</translation>
    </message>
    <message>
        <source>Cleanup rules</source>
        <translation>Règles de nettoyage</translation>
    </message>
    <message>
        <source>The names of the files and folders a cleanup removes; * stands for any characters, ? for one</source>
        <translation>Les noms des fichiers et dossiers qu&apos;un nettoyage supprime&#x202f;; * remplace n&apos;importe quels caractères,&#x202f;? un seul</translation>
    </message>
    <message>
        <source>Add a cleanup rule</source>
        <translation>Ajouter une règle de nettoyage</translation>
    </message>
    <message>
        <source>Change the selected cleanup rule</source>
        <translation>Modifier la règle de nettoyage sélectionnée</translation>
    </message>
    <message>
        <source>Remove the selected cleanup rule</source>
        <translation>Supprimer la règle de nettoyage sélectionnée</translation>
    </message>
    <message>
        <source>Store the options and the rules</source>
        <translation>Enregistrer les options et les règles</translation>
    </message>
    <message>
        <source>Close without storing any change</source>
        <translation>Fermer sans enregistrer les modifications</translation>
    </message>
    <message>
        <source>Include USB &amp;hard disks and SSDs</source>
        <extracomment>Options: whether Cleanup All and the automatic cleanup also take disks on USB (SSDs, hard disks), not only memory sticks and cards</extracomment>
        <translation>Inclure les disques durs et SSD &amp;USB</translation>
    </message>
    <message>
        <source>Add rules &amp;for…</source>
        <extracomment>Options: a button whose menu lists systems (macOS, Windows, Linux desktops); choosing one adds the rules for the files that system leaves behind</extracomment>
        <translation>Ajouter les règles &amp;pour…</translation>
    </message>
    <message>
        <source>Cleanup All and the automatic cleanup also clean disks connected through USB, not only memory sticks and cards</source>
        <extracomment>Read by screen readers for &quot;Include USB hard disks and SSDs&quot;</extracomment>
        <translation>Le nettoyage de tous les lecteurs et le nettoyage automatique prennent aussi les disques connectés en USB, pas seulement les clés USB et les cartes mémoire</translation>
    </message>
    <message>
        <source>Add the rules for the files and folders another system leaves behind</source>
        <extracomment>Read by screen readers for &quot;Add rules for…&quot;</extracomment>
        <translation>Ajouter les règles pour les fichiers et dossiers qu&apos;un autre système laisse derrière lui</translation>
    </message>
    <message>
        <source>The list holds every rule for %1 already.</source>
        <extracomment>%1 is a rule set&apos;s name from the menu of &quot;Add rules for…&quot;, such as &quot;macOS&quot;</extracomment>
        <translation>La liste contient déjà toutes les règles pour %1.</translation>
    </message>
    <message>
        <source>Clean each USB drive with the rules below as soon as it is connected</source>
        <translation>Nettoyer chaque lecteur USB avec les règles ci-dessous dès qu&apos;il est branché</translation>
    </message>
    <message>
        <source>The stored cleanup rules in %1 could not be read: %2. A cleanup therefore uses the default rules, which are shown here; Save stores the rules shown.</source>
        <extracomment>%2 is the reason, such as &quot;the file is damaged&quot; or the system&apos;s &quot;Permission denied&quot;</extracomment>
        <translation>Les règles de nettoyage enregistrées dans %1 n&apos;ont pas pu être lues&#xa0;: %2. Un nettoyage utilise donc les règles par défaut, affichées ici&#x202f;; «&#xa0;Enregistrer&#xa0;» enregistre les règles affichées.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
</context>
<context>
    <name>wndPreview</name>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Nothing has been removed yet. This is what the cleanup would remove:</source>
        <translation>Rien n&apos;a encore été supprimé. Voici ce que le nettoyage supprimerait&#xa0;:</translation>
    </message>
    <message>
        <source>Clean &amp;up now</source>
        <translation>&amp;Nettoyer maintenant</translation>
    </message>
    <message>
        <source>Remove the entries listed</source>
        <translation>Supprimer les éléments listés</translation>
    </message>
</context>
<context>
    <name>wndProgress</name>
    <message>
        <source>Refreshing USB Drive</source>
        <translation>Nettoyage du lecteur USB</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Are you sure you want to abort cleanup process?</source>
        <translation>Voulez-vous vraiment interrompre le nettoyage&#x202f;?</translation>
    </message>
    <message>
        <source>Cleanup progress</source>
        <translation>Progression du nettoyage</translation>
    </message>
    <message>
        <source>Fills while the cleanup runs; full when it has ended</source>
        <translation>Se remplit pendant le nettoyage&#x202f;; pleine quand il est terminé</translation>
    </message>
    <message>
        <source>Stop the cleanup, after a question</source>
        <translation>Arrêter le nettoyage, après confirmation</translation>
    </message>
    <message>
        <source>Cleanup is in progress...</source>
        <translation>Nettoyage en cours…</translation>
    </message>
</context>
<context>
    <name>wndRefreshDrive</name>
    <message>
        <source>Refresf USB Drive</source>
        <translation>Nettoyer un lecteur USB</translation>
    </message>
    <message>
        <source>&amp;Available USB Drives list</source>
        <translation>&amp;Lecteurs USB disponibles</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <extracomment>A button: clean up the checked drives (a verb)</extracomment>
        <translation>Nettoyer</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Aperçu</translation>
    </message>
    <message>
        <source>Available USB Drives</source>
        <translation>Lecteurs USB disponibles</translation>
    </message>
    <message>
        <source>Check each drive to clean up</source>
        <translation>Cochez chaque lecteur à nettoyer</translation>
    </message>
    <message>
        <source>Check or uncheck every drive</source>
        <translation>Cocher ou décocher tous les lecteurs</translation>
    </message>
    <message>
        <source>Not listed, as their devices do not answer: %1. Remove such a drive and connect it again.</source>
        <extracomment>A note under the drive list: %1 lists the folders of drives (as &quot;/media/ann/STICK&quot;) whose devices did not answer when asked what they are</extracomment>
        <translation>Non listés, car leurs périphériques ne répondent pas&#xa0;: %1. Débranchez un tel lecteur et rebranchez-le.</translation>
    </message>
    <message>
        <source>Look for the connected drives again</source>
        <translation>Rechercher à nouveau les lecteurs connectés</translation>
    </message>
    <message>
        <source>Clean up the checked drives</source>
        <translation>Nettoyer les lecteurs cochés</translation>
    </message>
    <message>
        <source>Show what a cleanup of the checked drives would remove, before anything is removed</source>
        <translation>Montrer ce qu&apos;un nettoyage des lecteurs cochés supprimerait, avant toute suppression</translation>
    </message>
    <message>
        <source>Clean up and &amp;eject</source>
        <extracomment>A button: cleans the checked drives, then ejects them so that they can be pulled out</extracomment>
        <translation>Nettoyer et é&amp;jecter</translation>
    </message>
    <message>
        <source>Clean up the checked drives, then eject them so that they can be pulled out</source>
        <extracomment>Read by screen readers for the button &quot;Clean up and eject&quot;</extracomment>
        <translation>Nettoyer les lecteurs cochés, puis les éjecter pour pouvoir les retirer</translation>
    </message>
    <message>
        <source>No USB drive is connected</source>
        <translation>Aucun lecteur USB n’est connecté</translation>
    </message>
    <message>
        <source>Cleanup USB Memory Drive Now</source>
        <translation>Nettoyer un lecteur USB maintenant</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Rescan device list</source>
        <translation>Actualiser la liste des périphériques</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Tout désélectionner</translation>
    </message>
</context>
<context>
    <name>wndRefreshResult</name>
    <message>
        <source>Drive refresh statistics</source>
        <translation>Statistiques du nettoyage</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>&amp;Details…</source>
        <translation>&amp;Détails…</translation>
    </message>
    <message>
        <source>Cleanup Results</source>
        <translation>Résultats du nettoyage</translation>
    </message>
</context>
<context>
    <name>wndResults</name>
    <message>
        <source>Cleanup report</source>
        <translation>Rapport de nettoyage</translation>
    </message>
    <message>
        <source>The figures of each drive and folder cleaned, as text</source>
        <translation>Les chiffres de chaque lecteur et dossier nettoyé, sous forme de texte</translation>
    </message>
    <message>
        <source>List every entry removed and every one that could not be removed</source>
        <translation>Lister chaque élément supprimé et chaque élément qui n&apos;a pas pu l&apos;être</translation>
    </message>
</context>
</TS>
