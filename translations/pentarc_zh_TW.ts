<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>DrawRings</name>
    <message>
        <source>Blue over yellow</source>
        <translation>藍壓黃</translation>
    </message>
    <message>
        <source>Black over yellow</source>
        <translation>黑壓黃</translation>
    </message>
    <message>
        <source>Black over green</source>
        <translation>黑壓綠</translation>
    </message>
    <message>
        <source>Red over green</source>
        <translation>紅壓綠</translation>
    </message>
    <message>
        <source>Blue ring</source>
        <translation>藍環</translation>
    </message>
    <message>
        <source>Black ring</source>
        <translation>黑環</translation>
    </message>
    <message>
        <source>Red ring</source>
        <translation>紅環</translation>
    </message>
    <message>
        <source>Yellow ring</source>
        <translation>黃環</translation>
    </message>
    <message>
        <source>Green ring</source>
        <translation>綠環</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <translation>%1，第 %2 步，共 %3 步</translation>
    </message>
    <message>
        <source>%1, %2 of %3. Finished, five interlaced rings</source>
        <translation>%1，第 %2 步，共 %3 步。完成，五個交織的圓環</translation>
    </message>
    <message>
        <source>%1, finished</source>
        <translation>%1，完成</translation>
    </message>
</context>
<context>
    <name>LoadForm</name>
    <message>
        <source>pentarc: the font %1 is not installed, so the text may not fit its place; install it (%2 on Debian and Ubuntu)</source>
        <translation>pentarc：未安裝字型 %1，文字可能放不下；請安裝（在 Debian 和 Ubuntu 上為 %2）</translation>
    </message>
    <message>
        <source>pentarc: no font for %1 is installed, so the text shows as boxes; install one (%2 on Debian and Ubuntu)</source>
        <translation>pentarc：未安裝適用於%1的字型，文字會顯示為方框；請安裝一個（在 Debian 和 Ubuntu 上為 %2）</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Pentarc</source>
        <translation>Pentarc</translation>
    </message>
    <message>
        <source>Reference picture</source>
        <translation>參考圖</translation>
    </message>
    <message>
        <source>The five rings, with the nine areas they make lettered A to I</source>
        <translation>五個圓環，以及它們構成的九個區域，標有字母 A 到 I</translation>
    </message>
    <message>
        <source>Drawing area</source>
        <translation>繪圖區</translation>
    </message>
    <message>
        <source>Empty: Draw rings draws five interlaced rings here, one operation a second</source>
        <translation>空白：按「繪製」會在這裡畫出五個交織的圓環，每秒一個操作</translation>
    </message>
    <message>
        <source>Draw rings</source>
        <translation>繪製</translation>
    </message>
    <message>
        <source>Web site of the Pentarc developers</source>
        <translation>Pentarc 開發者的網站</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Pentarc developers · %1</source>
        <translation>Copyright © 2026 Pentarc 開發者 · %1</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>What the reference picture was for, how the rings are drawn and why the drawing pauses</source>
        <translation>參考圖的用途、圓環的畫法，以及繪圖為何暫停</translation>
    </message>
    <message>
        <source>An earlier program used the picture at
the right for a puzzle: put the digits
1 to 9 in the nine areas the rings make
so that every circle holds the same sum.

This program explores ways to draw
something that resembles the Olympic
rings logo.

The circles are drawn on a picture&apos;s
canvas with the Ellipse operation; their
sizes and centres were chosen by eye.
The three upper circles are drawn first,
then the lower two, so the lower rings
seem to lie on top of the upper three.
Then small pieces of the upper rings are
redrawn with the Arc operation, so that
those rings seem to pass over the two
lower rings at the right places.

The program pauses for a second after
each operation so that the order of the
operations can be seen.
 </source>
        <translation>先前有個程式把右邊的圖用在一道謎題上：把數字 1 到 9 填進圓環構成的九個區域，讓每個圓的總和都相同。

這個程式探索如何畫出類似奧運五環標誌的圖形。

圓是用 Ellipse 操作畫在圖片的畫布上，大小和圓心都是目測決定的。先畫上面三個圓，再畫下面兩個，所以下面的環看起來疊在上面三個環之上。接著用 Arc 操作重畫上面各環的一小段，讓這些環在正確的位置看起來從下面兩個環上方穿過。

程式在每個操作之後暫停一秒，讓人看清操作的順序。</translation>
    </message>
    <message>
        <source>This program uses Qt, © The Qt Company Ltd and other contributors, under the GNU LGPL version 3.
The licence texts are in the folder %1</source>
        <translation>本程式使用 Qt（© The Qt Company Ltd 及其他貢獻者），依 GNU LGPL 第 3 版授權。
授權條款全文位於資料夾 %1</translation>
    </message>
</context>
</TS>
