<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AppSettings</name>
    <message>
        <source>it is a folder</source>
        <extracomment>Why the stored rules cannot be read, as in &quot;The stored cleanup rules in FILE could not be read: it is a folder.&quot;</extracomment>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>the file is damaged</source>
        <extracomment>Why the stored rules cannot be read, as in &quot;The stored cleanup rules in FILE could not be read: the file is damaged.&quot;</extracomment>
        <translation>el archivo está dañado</translation>
    </message>
    <message>
        <source>the rule list is cut off</source>
        <extracomment>Why the stored rules cannot be read, as in &quot;The stored cleanup rules in FILE could not be read: the rule list is cut off.&quot;</extracomment>
        <translation>la lista de reglas está incompleta</translation>
    </message>
    <message>
        <source>the settings cannot be read</source>
        <extracomment>Why the stored rules cannot be read, as in &quot;The stored cleanup rules in FILE could not be read: the settings cannot be read.&quot;</extracomment>
        <translation>no se puede leer la configuración</translation>
    </message>
</context>
<context>
    <name>CleanupDetailsModel</name>
    <message>
        <source>Path</source>
        <extracomment>Heading of the details&apos; column of paths, relative to the drive or folder cleaned</extracomment>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>Heading of the details&apos; column of each removed file&apos;s or folder&apos;s size</extracomment>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>Heading of the details&apos; column that says whether each entry was removed, and why not</extracomment>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Not read: %1</source>
        <extracomment>In the details&apos; Result column: a folder the cleanup could not read; %1 is the reason, such as the system&apos;s &quot;Permission denied&quot;</extracomment>
        <translation>No leído: %1</translation>
    </message>
    <message>
        <source>Not removed: %1</source>
        <extracomment>In the details&apos; Result column: an entry the cleanup could not remove; %1 is the reason, such as the system&apos;s &quot;Permission denied&quot;</extracomment>
        <translation>No eliminado: %1</translation>
    </message>
    <message>
        <source>Would be removed</source>
        <extracomment>In the Result column of a preview: the cleanup would remove this entry</extracomment>
        <translation>Se eliminaría</translation>
    </message>
    <message>
        <source>Removed</source>
        <extracomment>In the details&apos; Result column: the cleanup removed this entry</extracomment>
        <translation>Eliminado</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more removed entries, not kept</source>
        <extracomment>The last row of a long list: the details keep the first 10,000 removed entries of each drive or folder; the rest were removed too, but are only counted, not listed</extracomment>
        <translation>
            <numerusform>… y %n elemento eliminado más, no conservado</numerusform>
            <numerusform>… y %n elementos eliminados más, no conservados</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CleanupDetailsView</name>
    <message>
        <source>&amp;Save as text…</source>
        <translation>&amp;Guardar como texto…</translation>
    </message>
    <message>
        <source>Save as text</source>
        <translation>Guardar como texto</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*)</source>
        <translation>Archivos de texto (*.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The details could not be saved in %1: %2</source>
        <translation>No se pudieron guardar los detalles en %1: %2</translation>
    </message>
    <message>
        <source>Target</source>
        <extracomment>Read by screen readers for the box that chooses which drive or folder of the cleanup is listed (a noun: the drive or folder cleaned)</extracomment>
        <translation>Unidad o carpeta</translation>
    </message>
    <message>
        <source>The drive or folder whose entries are listed</source>
        <translation>La unidad o carpeta cuyos elementos se muestran</translation>
    </message>
    <message>
        <source>Entries</source>
        <extracomment>Read by screen readers for the list of the files and folders removed or not removed</extracomment>
        <translation>Elementos</translation>
    </message>
    <message>
        <source>Write the details of every target to a text file</source>
        <translation>Escribir los detalles de cada unidad y carpeta en un archivo de texto</translation>
    </message>
    <message>
        <source>Each entry the cleanup would remove, with its size</source>
        <translation>Cada elemento que eliminaría la limpieza, con su tamaño</translation>
    </message>
    <message>
        <source>Each entry the cleanup removed, with its size, and each one it could not remove, with the reason</source>
        <translation>Cada elemento que eliminó la limpieza, con su tamaño, y cada uno que no pudo eliminar, con el motivo</translation>
    </message>
    <message>
        <source>Brisklo preview %1</source>
        <extracomment>The file name &quot;Save as text…&quot; suggests for a preview; %1 is the date and time, as &quot;2026-12-16 0912&quot;. File names cannot hold slashes, colons, stars, question marks, quotation marks, angle brackets or bars</extracomment>
        <translation>Vista previa de Brisklo %1</translation>
    </message>
    <message>
        <source>Brisklo cleanup %1</source>
        <extracomment>The file name &quot;Save as text…&quot; suggests for a cleanup; %1 is the date and time, as &quot;2026-12-16 0912&quot;. File names cannot hold slashes, colons, stars, question marks, quotation marks, angle brackets or bars</extracomment>
        <translation>Limpieza de Brisklo %1</translation>
    </message>
</context>
<context>
    <name>CleanupHistory</name>
    <message>
        <source>cannot create the folder %1</source>
        <extracomment>Why the history cannot be written, as in &quot;The history of cleanups cannot be written (cannot create the folder /home/ann/.local/state/Brisklo). Cleanups go on without it.&quot;</extracomment>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>the cleanup is too large for the history</source>
        <extracomment>Why the history cannot be written, as in &quot;The history of cleanups cannot be written (the cleanup is too large for the history). Cleanups go on without it.&quot;</extracomment>
        <translation>la limpieza es demasiado grande para el historial</translation>
    </message>
</context>
<context>
    <name>CleanupReport</name>
    <message>
        <source>Target path</source>
        <extracomment>A row of the report: the folder of the drive that was cleaned, as &quot;/media/ann/HOLIDAY/&quot;</extracomment>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Device info</source>
        <extracomment>A row of the report: the drive&apos;s maker and model, as &quot;SanDisk 1.00 Cruzer Blade&quot;</extracomment>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Volume label</source>
        <extracomment>A row of the report: the name the drive&apos;s volume carries, as &quot;HOLIDAY&quot;</extracomment>
        <translation>Etiqueta del volumen</translation>
    </message>
    <message>
        <source>Free space before cleanup</source>
        <translation>Espacio libre antes de la limpieza</translation>
    </message>
    <message>
        <source>Free space after cleanup</source>
        <translation>Espacio libre después de la limpieza</translation>
    </message>
    <message>
        <source>Space freed</source>
        <translation>Espacio liberado</translation>
    </message>
    <message>
        <source>Total files removed</source>
        <translation>Archivos eliminados</translation>
    </message>
    <message>
        <source>Total folders removed</source>
        <translation>Carpetas eliminadas</translation>
    </message>
    <message>
        <source>Total space freed</source>
        <translation>Espacio liberado en total</translation>
    </message>
    <message>
        <source>Kind of drive</source>
        <extracomment>A row of the report: the drive&apos;s kind, &quot;memory stick&quot;, &quot;USB disk&quot; or &quot;memory card&quot;</extracomment>
        <translation>Tipo de unidad</translation>
    </message>
    <message numerus="yes">
        <source>%Ln entries could not be removed or read (%1).</source>
        <extracomment>In the report and in a tray message, after what a cleanup removed: the files and folders it could not remove (or folders it could not read). %1 is the system&apos;s reason for the first of them, such as &quot;Permission denied&quot;</extracomment>
        <translation>
            <numerusform>No se pudo eliminar ni leer %Ln elemento (%1).</numerusform>
            <numerusform>No se pudieron eliminar ni leer %Ln elementos (%1).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CleanupRules</name>
    <message>
        <source>an empty rule matches no name</source>
        <extracomment>Why a rule can never match, as in &quot;The rule &quot;&quot; can never match a name: an empty rule matches no name.&quot;</extracomment>
        <translation>una regla vacía no coincide con ningún nombre</translation>
    </message>
    <message>
        <source>a name never holds &quot;/&quot;; rules match names only</source>
        <extracomment>Why a rule can never match, as in &quot;The rule &quot;Docs/.DS_Store&quot; can never match a name: a name never holds &quot;/&quot;; rules match names only.&quot;</extracomment>
        <translation>un nombre nunca contiene «/»; las reglas solo se aplican a nombres</translation>
    </message>
    <message>
        <source>not a valid pattern</source>
        <extracomment>Why a rule can never match, as in &quot;The rule &quot;[z-a]&quot; can never match a name: not a valid pattern.&quot; (a set left open, or a range from a later to an earlier character)</extracomment>
        <translation>no es un patrón válido</translation>
    </message>
    <message>
        <source>a byte that is not text may not stand inside brackets</source>
        <extracomment>Why a rule can never match, as in &quot;The rule ... can never match a name: a byte that is not text may not stand inside brackets.&quot; (a byte of the rule that is not UTF-8)</extracomment>
        <translation>un byte que no es texto no puede ir entre corchetes</translation>
    </message>
</context>
<context>
    <name>CleanupWalk</name>
    <message>
        <source>another file system is mounted there; it was left as it is</source>
        <extracomment>Why the cleanup left a folder, after &quot;Not removed: &quot; in the details&apos; Result column</extracomment>
        <translation>allí está montado otro sistema de archivos; se ha dejado como estaba</translation>
    </message>
    <message>
        <source>a folder of this branch was moved during the cleanup; the rest of the branch was left as it is</source>
        <extracomment>Why the cleanup left a folder, after &quot;Not removed: &quot; in the details&apos; Result column</extracomment>
        <translation>una carpeta de esta rama se movió durante la limpieza; el resto de la rama se ha dejado como estaba</translation>
    </message>
    <message>
        <source>this folder is also one of the folders it is in (a file system loop); it was left as it is</source>
        <extracomment>Why the cleanup left a folder, after &quot;Not removed: &quot; in the details&apos; Result column</extracomment>
        <translation>esta carpeta es también una de las carpetas en las que está (un bucle del sistema de archivos); se ha dejado como estaba</translation>
    </message>
</context>
<context>
    <name>DetailsFile</name>
    <message>
        <source>Target path</source>
        <extracomment>A line of a saved details file, before a tab and the folder of the drive or the folder that was cleaned</extracomment>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Device info</source>
        <extracomment>A line of a saved details file, before a tab and the drive&apos;s maker and model (or &quot;Folder&quot;)</extracomment>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Volume label</source>
        <extracomment>A line of a saved details file, before a tab and the name of the drive&apos;s volume</extracomment>
        <translation>Etiqueta del volumen</translation>
    </message>
</context>
<context>
    <name>DriveEject</name>
    <message>
        <source>You can now remove %1 [%2].</source>
        <extracomment>%1 is a drive&apos;s folder, %2 its device, e.g. &quot;SanDisk 1.00 Cruzer Blade&quot;</extracomment>
        <translation>Ya puede retirar %1 [%2].</translation>
    </message>
    <message>
        <source>%1 [%2] could not be ejected: %3</source>
        <extracomment>%3 is the system&apos;s reason, e.g. &quot;target is busy (in use by vlc (1234))&quot;</extracomment>
        <translation>No se pudo expulsar %1 [%2]: %3</translation>
    </message>
</context>
<context>
    <name>DriveKind</name>
    <message>
        <source>memory stick</source>
        <extracomment>The kind of a drive, shown after it in the drive list and the report: a USB stick (removable media on USB, a card in a USB card reader too)</extracomment>
        <translation>memoria USB</translation>
    </message>
    <message>
        <source>USB disk</source>
        <extracomment>The kind of a drive, shown after it in the drive list and the report: an SSD or a hard disk in a USB case</extracomment>
        <translation>disco USB</translation>
    </message>
    <message>
        <source>memory card</source>
        <extracomment>The kind of a drive, shown after it in the drive list and the report: an SD card in the computer&apos;s own card slot</extracomment>
        <translation>tarjeta de memoria</translation>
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
        <translation>Escritorios Linux</translation>
    </message>
</context>
<context>
    <name>TargetText</name>
    <message>
        <source>Folder</source>
        <extracomment>Where a drive shows its maker and model, a folder that was cleaned shows this, as in &quot;/home/ann/Photos/ [Folder]&quot;: the kind of target</extracomment>
        <translation>Carpeta</translation>
    </message>
    <message numerus="yes">
        <source>%1 files</source>
        <extracomment>A count that goes into &quot;Removed %1 and %2, %3.&quot;</extracomment>
        <translation>
            <numerusform>%1 archivo</numerusform>
            <numerusform>%1 archivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 folders</source>
        <extracomment>A count that goes into &quot;Removed %1 and %2, %3.&quot;</extracomment>
        <translation>
            <numerusform>%1 carpeta</numerusform>
            <numerusform>%1 carpetas</numerusform>
        </translation>
    </message>
    <message>
        <source>Not cleaned: the cleanup was stopped before it.</source>
        <extracomment>The figures of a drive or folder the cleanup never reached, as it was stopped first</extracomment>
        <translation>No se limpió: la limpieza se detuvo antes de llegar aquí.</translation>
    </message>
    <message>
        <source>Could not be opened: %1</source>
        <extracomment>The figures of a drive or folder the cleanup could not open; %1 is the system&apos;s reason, such as &quot;No such file or directory&quot;</extracomment>
        <translation>No se pudo abrir: %1</translation>
    </message>
    <message>
        <source>Would remove %1 and %2, %3.</source>
        <extracomment>The figures of a preview: what the cleanup would remove. %1 is &quot;3 files&quot;, %2 &quot;2 folders&quot;, %3 the space it would free (&quot;1.5 MB&quot;)</extracomment>
        <translation>Se eliminarían %1 y %2, %3.</translation>
    </message>
    <message>
        <source>Removed %1 and %2, %3.</source>
        <extracomment>The figures of a cleanup: what it removed. %1 is &quot;3 files&quot;, %2 &quot;2 folders&quot;, %3 the space freed (&quot;1.5 MB&quot;)</extracomment>
        <translation>Se eliminaron %1 y %2, %3.</translation>
    </message>
    <message>
        <source>Free space %1 before, %2 after.</source>
        <extracomment>A sentence after &quot;Removed %1 and %2, %3.&quot;: the drive&apos;s free space before the cleanup and after it, as &quot;1.5 GB&quot;</extracomment>
        <translation>Espacio libre: %1 antes, %2 después.</translation>
    </message>
    <message>
        <source>Refused: a system folder, which holds the operating system or its programs.</source>
        <translation>Rechazado: una carpeta del sistema, que contiene el sistema operativo o sus programas.</translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes</source>
        <extracomment>An exact size in a saved text: &quot;1 byte&quot;, &quot;41,216 bytes&quot;</extracomment>
        <translation>
            <numerusform>%1 byte</numerusform>
            <numerusform>%1 bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln entries not removed or not read.</source>
        <extracomment>A sentence after &quot;Removed %1 and %2, %3.&quot;: the files and folders the cleanup could not remove, or folders it could not read</extracomment>
        <translation>
            <numerusform>%Ln elemento no eliminado o no leído.</numerusform>
            <numerusform>%Ln elementos no eliminados o no leídos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Refused: Brisklo could not check whether it lies inside a system folder: %1</source>
        <extracomment>The figures of a folder refused because Brisklo could not tell whether it lies inside a system folder; %1 is the system&apos;s reason, such as &quot;Access is denied&quot;</extracomment>
        <translation>Rechazado: Brisklo no pudo comprobar si está dentro de una carpeta del sistema: %1</translation>
    </message>
</context>
<context>
    <name>UpdateClient</name>
    <message>
        <source>The server did not answer in time.</source>
        <translation>El servidor no respondió a tiempo.</translation>
    </message>
    <message>
        <source>The server answered with HTTP status %1 instead of the version file.</source>
        <translation>El servidor respondió con el estado HTTP %1 en lugar del archivo de versión.</translation>
    </message>
    <message>
        <source>The server&apos;s answer was not understood.</source>
        <translation>No se entendió la respuesta del servidor.</translation>
    </message>
    <message>
        <source>The update server could not be found. Is the computer connected to the Internet?</source>
        <translation>No se encontró el servidor de actualizaciones. ¿Está el equipo conectado a Internet?</translation>
    </message>
    <message>
        <source>The update server refused the connection. Please try again later.</source>
        <translation>El servidor de actualizaciones rechazó la conexión. Vuelva a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>The update server closed the connection before it answered. Please try again later.</source>
        <translation>El servidor de actualizaciones cerró la conexión antes de responder. Vuelva a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>The network is not available. Is the computer connected to the Internet?</source>
        <translation>La red no está disponible. ¿Está el equipo conectado a Internet?</translation>
    </message>
    <message>
        <source>The proxy server could not be used for the update check.</source>
        <translation>No se pudo usar el servidor proxy para buscar actualizaciones.</translation>
    </message>
    <message>
        <source>The update check failed.</source>
        <translation>La búsqueda de actualizaciones ha fallado.</translation>
    </message>
    <message numerus="yes">
        <source>No complete answer within %Ln second(s).</source>
        <translation>
            <numerusform>No se recibió una respuesta completa en %Ln segundo.</numerusform>
            <numerusform>No se recibió una respuesta completa en %Ln segundos.</numerusform>
        </translation>
    </message>
    <message>
        <source>The answer of the server is larger than %L1 KiB.</source>
        <translation>La respuesta del servidor ocupa más de %L1 KiB.</translation>
    </message>
</context>
<context>
    <name>myCleanupThread</name>
    <message>
        <source>Initializing cleanup</source>
        <extracomment>The progress window&apos;s status line before the cleanup&apos;s first drive or folder</extracomment>
        <translation>Preparando la limpieza</translation>
    </message>
    <message>
        <source>Looking for what to remove in %1</source>
        <translation>Buscando qué eliminar en %1</translation>
    </message>
    <message>
        <source>Cleaning up %1 %2 [%3]</source>
        <extracomment>The progress window&apos;s status line while a drive is cleaned: %1 its folder, %2 its volume&apos;s name, %3 its maker and model, as &quot;Cleaning up /media/ann/HOLIDAY/ HOLIDAY [SanDisk 1.00 Cruzer Blade]&quot;</extracomment>
        <translation>Limpiando %1 %2 [%3]</translation>
    </message>
    <message>
        <source>Cleaning up %1    [%2]</source>
        <extracomment>The progress window&apos;s status line while a folder is cleaned: %1 the folder, %2 the word &quot;Folder&quot;; keep the four blanks</extracomment>
        <translation>Limpiando %1    [%2]</translation>
    </message>
</context>
<context>
    <name>wndAbout</name>
    <message>
        <source>About</source>
        <translation>Acerca de Brisklo</translation>
    </message>
    <message>
        <source>Brisklo</source>
        <translation>Brisklo</translation>
    </message>
    <message>
        <source>Released</source>
        <extracomment>A label before the date this version was released (a past participle, not a verb)</extracomment>
        <translation>Publicado</translation>
    </message>
    <message>
        <source>&amp;Homepage</source>
        <translation>Página &amp;web</translation>
    </message>
    <message>
        <source>Send &amp;Feedback</source>
        <translation>Enviar &amp;comentarios</translation>
    </message>
    <message>
        <source>Check for &amp;updates</source>
        <translation>Buscar &amp;actualizaciones</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Brisklo logo</source>
        <translation>Logotipo de Brisklo</translation>
    </message>
    <message>
        <source>Open Brisklo&apos;s home page in the web browser</source>
        <translation>Abrir la página web de Brisklo en el navegador</translation>
    </message>
    <message>
        <source>Open the page for your feedback in the web browser</source>
        <translation>Abrir en el navegador la página para enviar sus comentarios</translation>
    </message>
    <message>
        <source>Ask Brisklo&apos;s web site whether a newer version exists</source>
        <translation>Preguntar al sitio web de Brisklo si existe una versión más reciente</translation>
    </message>
    <message>
        <source>The link opens Brisklo&apos;s home page in the web browser</source>
        <translation>El enlace abre la página web de Brisklo en el navegador</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>The server&apos;s answer was not understood.</source>
        <translation>No se entendió la respuesta del servidor.</translation>
    </message>
    <message>
        <source>New Version Check</source>
        <translation>Búsqueda de nueva versión</translation>
    </message>
    <message>
        <source>A new version is available for download: Brisklo v%1</source>
        <translation>Hay una nueva versión disponible para descargar: Brisklo v%1</translation>
    </message>
    <message>
        <source>Installed version is the most current one</source>
        <translation>La versión instalada es la más reciente</translation>
    </message>
    <message>
        <source>Open &amp;Download Page</source>
        <extracomment>Button beside OK in the box that tells of a new version: opens Brisklo&apos;s home page, where the new version can be downloaded, in the web browser.</extracomment>
        <translation>Abrir la página de &amp;descarga</translation>
    </message>
    <message>
        <source>About Brisklo</source>
        <translation>Acerca de Brisklo</translation>
    </message>
    <message>
        <source>We make it &lt;b&gt;free&lt;/b&gt; in the hope you will like it so much you will try our &lt;a href=&quot;#&quot;&gt;other software&lt;/a&gt;.</source>
        <translation>Lo ofrecemos &lt;b&gt;gratis&lt;/b&gt; con la esperanza de que le guste tanto que pruebe nuestros &lt;a href=&quot;#&quot;&gt;otros programas&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>wndBrisklo</name>
    <message>
        <source>&amp;Open</source>
        <extracomment>The tray menu&apos;s command that shows the main window</extracomment>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Pre&amp;view Custom Cleanup</source>
        <translation>&amp;Vista previa de la limpieza de una carpeta</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historial</translation>
    </message>
    <message>
        <source>Are you sure you want to cleanup all USB Drives connected?</source>
        <translation>¿Seguro que desea limpiar todas las unidades USB conectadas?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>No USB Drives found to cleanup.</source>
        <translation>No se encontró ninguna unidad USB que limpiar.</translation>
    </message>
    <message>
        <source>Select folder to cleanup</source>
        <translation>Seleccione la carpeta que desea limpiar</translation>
    </message>
    <message>
        <source>The history of cleanups cannot be written (%1). Cleanups go on without it.</source>
        <extracomment>%1 is the reason, such as the system&apos;s &quot;Permission denied&quot;</extracomment>
        <translation>No se puede escribir el historial de limpiezas (%1). Las limpiezas continúan sin él.</translation>
    </message>
    <message>
        <source>The cleanup of %1 [%2] was not complete. %3</source>
        <extracomment>A tray message after a silent cleanup. %1 is the drive&apos;s folder, %2 its maker and model, %3 a whole sentence, such as &quot;2 entries could not be removed or read (Permission denied).&quot;</extracomment>
        <translation>La limpieza de %1 [%2] no se completó. %3</translation>
    </message>
    <message>
        <source>Checking for updates</source>
        <translation>Buscando actualizaciones</translation>
    </message>
    <message>
        <source>Status</source>
        <extracomment>Read by screen readers for the main window&apos;s status bar (a noun)</extracomment>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Brisklo does not clean %1: it is a system folder, which holds the operating system or its programs. Choose a folder of your own or a USB drive.</source>
        <translation>Brisklo no limpia %1: es una carpeta del sistema, que contiene el sistema operativo o sus programas. Elija una carpeta propia o una unidad USB.</translation>
    </message>
    <message>
        <source>The server&apos;s answer was not understood.</source>
        <translation>No se entendió la respuesta del servidor.</translation>
    </message>
    <message>
        <source>New Version Check</source>
        <translation>Búsqueda de nueva versión</translation>
    </message>
    <message>
        <source>A new version is available for download: Brisklo v%1</source>
        <translation>Hay una nueva versión disponible para descargar: Brisklo v%1</translation>
    </message>
    <message>
        <source>Installed version is the most current one</source>
        <translation>La versión instalada es la más reciente</translation>
    </message>
    <message>
        <source>Open &amp;Download Page</source>
        <extracomment>Button beside OK in the box that tells of a new version: opens Brisklo&apos;s home page, where the new version can be downloaded, in the web browser.</extracomment>
        <translation>Abrir la página de &amp;descarga</translation>
    </message>
    <message>
        <source>&amp;Eject</source>
        <extracomment>A submenu of the tray menu listing the connected drives: each is cleaned, then ejected</extracomment>
        <translation>&amp;Expulsar</translation>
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
        <translation>Limpiar una unidad USB ahora</translation>
    </message>
    <message>
        <source>Remove unnecessary objects from the drive</source>
        <translation>Eliminar los objetos innecesarios de la unidad</translation>
    </message>
    <message>
        <source>Cleanup All USB Memory Drives Now</source>
        <extracomment>A big button of the main window: clean up every connected USB drive now. Use the same term for a USB drive as everywhere else</extracomment>
        <translation>Limpiar todas las unidades USB ahora</translation>
    </message>
    <message>
        <source>Remove unnecessary objects from all USB drives</source>
        <translation>Eliminar los objetos innecesarios de todas las unidades USB</translation>
    </message>
    <message>
        <source>Custom Cleanup</source>
        <translation>Limpiar una carpeta</translation>
    </message>
    <message>
        <source>Remove unnecessary objects from folder</source>
        <translation>Eliminar los objetos innecesarios de una carpeta</translation>
    </message>
    <message>
        <source>&amp;Brisklo</source>
        <translation>&amp;Brisklo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Clenup &amp;USB Drive</source>
        <translation>Limpiar una unidad &amp;USB</translation>
    </message>
    <message>
        <source>Cleanup &amp;All USB Drives</source>
        <translation>Limpiar &amp;todas las unidades USB</translation>
    </message>
    <message>
        <source>&amp;Custom Cleanup</source>
        <translation>Limpiar una &amp;carpeta</translation>
    </message>
    <message>
        <source>&amp;Shutdown</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>Ayuda en &amp;línea</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Acerca &amp;de Brisklo</translation>
    </message>
    <message>
        <source>&amp;Check For Updates</source>
        <translation>&amp;Buscar actualizaciones</translation>
    </message>
    <message>
        <source>&amp;Close to tray</source>
        <extracomment>A menu command: hide the main window, leaving only the icon in the notification area</extracomment>
        <translation>&amp;Minimizar al área de notificación</translation>
    </message>
</context>
<context>
    <name>wndDetails</name>
    <message>
        <source>Cleanup details</source>
        <translation>Detalles de la limpieza</translation>
    </message>
</context>
<context>
    <name>wndHistory</name>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Clear &amp;history</source>
        <translation>&amp;Borrar el historial</translation>
    </message>
    <message>
        <source>Clear the history of every cleanup?</source>
        <translation>¿Borrar el historial de todas las limpiezas?</translation>
    </message>
    <message>
        <source>The history could not be cleared: %1</source>
        <translation>No se pudo borrar el historial: %1</translation>
    </message>
    <message>
        <source>Cleanups</source>
        <extracomment>Read by screen readers for the list of the cleanups the program ran (a plural noun)</extracomment>
        <translation>Limpiezas</translation>
    </message>
    <message>
        <source>Every cleanup Brisklo ran, newest first; the entries of the chosen one follow</source>
        <translation>Cada limpieza que realizó Brisklo, la más reciente primero; a continuación, los elementos de la elegida</translation>
    </message>
    <message>
        <source>Started by you</source>
        <extracomment>In a row of the history: the user started this cleanup with a command</extracomment>
        <translation>Iniciada por usted</translation>
    </message>
    <message>
        <source>Automatic, with report</source>
        <extracomment>In a row of the history: a drive cleaned as it was connected, under the progress window and followed by the report</extracomment>
        <translation>Automática, con informe</translation>
    </message>
    <message>
        <source>Automatic, silent</source>
        <extracomment>In a row of the history: a drive cleaned as it was connected, without any window</extracomment>
        <translation>Automática, silenciosa</translation>
    </message>
    <message>
        <source>Removed %1 and %2, %3</source>
        <extracomment>In a row of the history. %1 is &quot;3 files&quot;, %2 &quot;2 folders&quot;, %3 the space freed (&quot;1.5 MB&quot;)</extracomment>
        <translation>Se eliminaron %1 y %2, %3</translation>
    </message>
    <message>
        <source>Stopped after removing %1 and %2, %3</source>
        <extracomment>In a row of the history: the cleanup was stopped before it had cleaned everything. %1 is &quot;3 files&quot;, %2 &quot;2 folders&quot;, %3 the space freed (&quot;1.5 MB&quot;)</extracomment>
        <translation>Detenida tras eliminar %1 y %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%Ln not removed</source>
        <extracomment>In a row of the history: files and folders the cleanup could not remove (or folders it could not read); the details below list them with the reasons</extracomment>
        <translation>
            <numerusform>%Ln no eliminado</numerusform>
            <numerusform>%Ln no eliminados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln not cleaned</source>
        <extracomment>In a row of the history: drives or folders the cleanup could not clean at all (they could not be opened, or are system folders)</extracomment>
        <translation>
            <numerusform>%Ln no limpiado</numerusform>
            <numerusform>%Ln no limpiados</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wndOptions</name>
    <message>
        <source>Brisklo Options</source>
        <translation>Opciones de Brisklo</translation>
    </message>
    <message>
        <source>Run &amp;hidden</source>
        <translation>Iniciar &amp;oculto</translation>
    </message>
    <message>
        <source>&amp;Automatically cleanup USB Drive when connected</source>
        <translation>Limpiar &amp;automáticamente una unidad USB al conectarla</translation>
    </message>
    <message>
        <source>S&amp;ilent auto-cleanup</source>
        <translation>Limpieza automática &amp;silenciosa</translation>
    </message>
    <message>
        <source>Cleanup r&amp;ules</source>
        <translation>&amp;Reglas de limpieza</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>Aña&amp;dir</translation>
    </message>
    <message>
        <source>&amp;Modify</source>
        <translation>&amp;Modificar</translation>
    </message>
    <message>
        <source>R&amp;emove</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Run at log-on</source>
        <translation>Ejecutar al &amp;iniciar sesión</translation>
    </message>
    <message>
        <source>Rule:</source>
        <translation>Regla:</translation>
    </message>
    <message>
        <source>The rule &quot;%1&quot; can never match a name: %2.</source>
        <extracomment>%2 is the reason, such as &quot;not a valid pattern&quot;</extracomment>
        <translation>La regla «%1» nunca puede coincidir con un nombre: %2.</translation>
    </message>
    <message>
        <source>Brisklo</source>
        <translation>Brisklo</translation>
    </message>
    <message>
        <source>The rule &quot;%1&quot; matches every name: a cleanup with it removes everything on the drive or in the folder.

Use it anyway?</source>
        <translation>La regla «%1» coincide con todos los nombres: una limpieza con ella elimina todo el contenido de la unidad o de la carpeta.

¿Usarla de todos modos?</translation>
    </message>
    <message>
        <source>None of the stored cleanup rules can ever match a name, so a cleanup removes nothing. Modify them, or remove them all to use the default rules.</source>
        <translation>Ninguna de las reglas de limpieza guardadas puede coincidir con un nombre, así que una limpieza no elimina nada. Modifíquelas, o elimínelas todas para usar las reglas predeterminadas.</translation>
    </message>
    <message>
        <source>Add Cleanup Rule</source>
        <translation>Añadir regla de limpieza</translation>
    </message>
    <message>
        <source>Modify Cleanup Rule</source>
        <translation>Modificar regla de limpieza</translation>
    </message>
    <message>
        <source>With no rules of its own, Brisklo cleans with its six default rules: %1. Saving the empty list brings them back.</source>
        <translation>Sin reglas propias, Brisklo limpia con sus seis reglas predeterminadas: %1. Guardar la lista vacía las restablece.</translation>
    </message>
    <message>
        <source>&amp;Run at Windows startup</source>
        <translation>Iniciar con &amp;Windows</translation>
    </message>
    <message>
        <source>Start Brisklo each time you log on</source>
        <translation>Iniciar Brisklo cada vez que inicie sesión</translation>
    </message>
    <message>
        <source>Start with only the notification-area icon, without the main window</source>
        <translation>Iniciar solo con el icono del área de notificación, sin la ventana principal</translation>
    </message>
    <message>
        <source>Clean a connected drive without showing the progress or the report</source>
        <translation>Limpiar una unidad conectada sin mostrar el progreso ni el informe</translation>
    </message>
    <message>
        <source>Cleanup rules</source>
        <translation>Reglas de limpieza</translation>
    </message>
    <message>
        <source>The names of the files and folders a cleanup removes; * stands for any characters, ? for one</source>
        <translation>Los nombres de los archivos y carpetas que elimina una limpieza; * representa cualquier número de caracteres, ? uno solo</translation>
    </message>
    <message>
        <source>Add a cleanup rule</source>
        <translation>Añadir una regla de limpieza</translation>
    </message>
    <message>
        <source>Change the selected cleanup rule</source>
        <translation>Modificar la regla de limpieza seleccionada</translation>
    </message>
    <message>
        <source>Remove the selected cleanup rule</source>
        <translation>Eliminar la regla de limpieza seleccionada</translation>
    </message>
    <message>
        <source>Store the options and the rules</source>
        <translation>Guardar las opciones y las reglas</translation>
    </message>
    <message>
        <source>Close without storing any change</source>
        <translation>Cerrar sin guardar ningún cambio</translation>
    </message>
    <message>
        <source>Include USB &amp;hard disks and SSDs</source>
        <extracomment>Options: whether Cleanup All and the automatic cleanup also take disks on USB (SSDs, hard disks), not only memory sticks and cards</extracomment>
        <translation>Incluir discos duros y SSD &amp;USB</translation>
    </message>
    <message>
        <source>Add rules &amp;for…</source>
        <extracomment>Options: a button whose menu lists systems (macOS, Windows, Linux desktops); choosing one adds the rules for the files that system leaves behind</extracomment>
        <translation>Añadir reglas &amp;para…</translation>
    </message>
    <message>
        <source>Cleanup All and the automatic cleanup also clean disks connected through USB, not only memory sticks and cards</source>
        <extracomment>Read by screen readers for &quot;Include USB hard disks and SSDs&quot;</extracomment>
        <translation>La limpieza de todas las unidades y la limpieza automática también limpian los discos conectados por USB, no solo las memorias USB y las tarjetas de memoria</translation>
    </message>
    <message>
        <source>Add the rules for the files and folders another system leaves behind</source>
        <extracomment>Read by screen readers for &quot;Add rules for…&quot;</extracomment>
        <translation>Añadir las reglas para los archivos y carpetas que deja otro sistema</translation>
    </message>
    <message>
        <source>The list holds every rule for %1 already.</source>
        <extracomment>%1 is a rule set&apos;s name from the menu of &quot;Add rules for…&quot;, such as &quot;macOS&quot;</extracomment>
        <translation>La lista ya contiene todas las reglas para %1.</translation>
    </message>
    <message>
        <source>Clean each USB drive with the rules below as soon as it is connected</source>
        <translation>Limpiar cada unidad USB con las reglas de abajo en cuanto se conecte</translation>
    </message>
    <message>
        <source>The stored cleanup rules in %1 could not be read: %2. A cleanup therefore uses the default rules, which are shown here; Save stores the rules shown.</source>
        <extracomment>%2 is the reason, such as &quot;the file is damaged&quot; or the system&apos;s &quot;Permission denied&quot;</extracomment>
        <translation>No se pudieron leer las reglas de limpieza guardadas en %1: %2. Por eso, una limpieza usa las reglas predeterminadas, que se muestran aquí; «Guardar» guarda las reglas mostradas.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
</context>
<context>
    <name>wndPreview</name>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Nothing has been removed yet. This is what the cleanup would remove:</source>
        <translation>Todavía no se ha eliminado nada. Esto es lo que eliminaría la limpieza:</translation>
    </message>
    <message>
        <source>Clean &amp;up now</source>
        <translation>&amp;Limpiar ahora</translation>
    </message>
    <message>
        <source>Remove the entries listed</source>
        <translation>Eliminar los elementos mostrados</translation>
    </message>
</context>
<context>
    <name>wndProgress</name>
    <message>
        <source>Refreshing USB Drive</source>
        <translation>Limpiando la unidad USB</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Are you sure you want to abort cleanup process?</source>
        <translation>¿Seguro que desea cancelar la limpieza?</translation>
    </message>
    <message>
        <source>Cleanup progress</source>
        <translation>Progreso de la limpieza</translation>
    </message>
    <message>
        <source>Fills while the cleanup runs; full when it has ended</source>
        <translation>Se llena mientras dura la limpieza; completa cuando ha terminado</translation>
    </message>
    <message>
        <source>Stop the cleanup, after a question</source>
        <translation>Detener la limpieza, tras una pregunta</translation>
    </message>
    <message>
        <source>Cleanup is in progress...</source>
        <translation>Limpieza en curso…</translation>
    </message>
</context>
<context>
    <name>wndRefreshDrive</name>
    <message>
        <source>Refresf USB Drive</source>
        <translation>Limpiar una unidad USB</translation>
    </message>
    <message>
        <source>&amp;Available USB Drives list</source>
        <translation>&amp;Unidades USB disponibles</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <extracomment>A button: clean up the checked drives (a verb)</extracomment>
        <translation>Limpiar</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Vista previa</translation>
    </message>
    <message>
        <source>Available USB Drives</source>
        <translation>Unidades USB disponibles</translation>
    </message>
    <message>
        <source>Check each drive to clean up</source>
        <translation>Marque cada unidad que desee limpiar</translation>
    </message>
    <message>
        <source>Check or uncheck every drive</source>
        <translation>Marcar o desmarcar todas las unidades</translation>
    </message>
    <message>
        <source>Not listed, as their devices do not answer: %1. Remove such a drive and connect it again.</source>
        <extracomment>A note under the drive list: %1 lists the folders of drives (as &quot;/media/ann/STICK&quot;) whose devices did not answer when asked what they are</extracomment>
        <translation>No se muestran porque sus dispositivos no responden: %1. Desconecte esa unidad y vuelva a conectarla.</translation>
    </message>
    <message>
        <source>Look for the connected drives again</source>
        <translation>Volver a buscar las unidades conectadas</translation>
    </message>
    <message>
        <source>Clean up the checked drives</source>
        <translation>Limpiar las unidades marcadas</translation>
    </message>
    <message>
        <source>Show what a cleanup of the checked drives would remove, before anything is removed</source>
        <translation>Mostrar qué eliminaría una limpieza de las unidades marcadas, antes de eliminar nada</translation>
    </message>
    <message>
        <source>Clean up and &amp;eject</source>
        <extracomment>A button: cleans the checked drives, then ejects them so that they can be pulled out</extracomment>
        <translation>Limpiar y &amp;expulsar</translation>
    </message>
    <message>
        <source>Clean up the checked drives, then eject them so that they can be pulled out</source>
        <extracomment>Read by screen readers for the button &quot;Clean up and eject&quot;</extracomment>
        <translation>Limpiar las unidades marcadas y después expulsarlas para poder retirarlas</translation>
    </message>
    <message>
        <source>No USB drive is connected</source>
        <translation>No hay ninguna unidad USB conectada</translation>
    </message>
    <message>
        <source>Cleanup USB Memory Drive Now</source>
        <translation>Limpiar una unidad USB ahora</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleccionar todas</translation>
    </message>
    <message>
        <source>Rescan device list</source>
        <translation>Volver a buscar dispositivos</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Deseleccionar todas</translation>
    </message>
</context>
<context>
    <name>wndRefreshResult</name>
    <message>
        <source>Drive refresh statistics</source>
        <translation>Estadísticas de la limpieza</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>&amp;Details…</source>
        <translation>&amp;Detalles…</translation>
    </message>
    <message>
        <source>Cleanup Results</source>
        <translation>Resultados de la limpieza</translation>
    </message>
</context>
<context>
    <name>wndResults</name>
    <message>
        <source>Cleanup report</source>
        <translation>Informe de la limpieza</translation>
    </message>
    <message>
        <source>The figures of each drive and folder cleaned, as text</source>
        <translation>Las cifras de cada unidad y carpeta limpiadas, como texto</translation>
    </message>
    <message>
        <source>List every entry removed and every one that could not be removed</source>
        <translation>Mostrar cada elemento eliminado y cada uno que no se pudo eliminar</translation>
    </message>
</context>
</TS>
