<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CleanupDetailsModel</name>
    <message numerus="yes">
        <source>… and %n more removed entries, not kept</source>
        <extracomment>The last row of a long list: the details keep the first 10,000 removed entries of each drive or folder; the rest were removed too, but are only counted, not listed</extracomment>
        <translation>
            <numerusform>… and %n more removed entry, not kept</numerusform>
            <numerusform>… and %n more removed entries, not kept</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CleanupReport</name>
    <message numerus="yes">
        <source>%Ln entries could not be removed or read (%1).</source>
        <extracomment>In the report and in a tray message, after what a cleanup removed: the files and folders it could not remove (or folders it could not read). %1 is the system&apos;s reason for the first of them, such as &quot;Permission denied&quot;</extracomment>
        <translation>
            <numerusform>%Ln entry could not be removed or read (%1).</numerusform>
            <numerusform>%Ln entries could not be removed or read (%1).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TargetText</name>
    <message numerus="yes">
        <source>%1 files</source>
        <extracomment>A count that goes into &quot;Removed %1 and %2, %3.&quot;</extracomment>
        <translation>
            <numerusform>%1 file</numerusform>
            <numerusform>%1 files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 folders</source>
        <extracomment>A count that goes into &quot;Removed %1 and %2, %3.&quot;</extracomment>
        <translation>
            <numerusform>%1 folder</numerusform>
            <numerusform>%1 folders</numerusform>
        </translation>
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
            <numerusform>%Ln entry not removed or not read.</numerusform>
            <numerusform>%Ln entries not removed or not read.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UpdateClient</name>
    <message numerus="yes">
        <source>No complete answer within %Ln second(s).</source>
        <translation>
            <numerusform>No complete answer within %Ln second.</numerusform>
            <numerusform>No complete answer within %Ln seconds.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wndHistory</name>
    <message numerus="yes">
        <source>%Ln not removed</source>
        <extracomment>In a row of the history: files and folders the cleanup could not remove (or folders it could not read); the details below list them with the reasons</extracomment>
        <translation>
            <numerusform>%Ln not removed</numerusform>
            <numerusform>%Ln not removed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln not cleaned</source>
        <extracomment>In a row of the history: drives or folders the cleanup could not clean at all (they could not be opened, or are system folders)</extracomment>
        <translation>
            <numerusform>%Ln not cleaned</numerusform>
            <numerusform>%Ln not cleaned</numerusform>
        </translation>
    </message>
</context>
</TS>
