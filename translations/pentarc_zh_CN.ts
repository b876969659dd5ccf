<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>DrawRings</name>
    <message>
        <source>Blue over yellow</source>
        <translation>蓝压黄</translation>
    </message>
    <message>
        <source>Black over yellow</source>
        <translation>黑压黄</translation>
    </message>
    <message>
        <source>Black over green</source>
        <translation>黑压绿</translation>
    </message>
    <message>
        <source>Red over green</source>
        <translation>红压绿</translation>
    </message>
    <message>
        <source>Blue ring</source>
        <translation>蓝环</translation>
    </message>
    <message>
        <source>Black ring</source>
        <translation>黑环</translation>
    </message>
    <message>
        <source>Red ring</source>
        <translation>红环</translation>
    </message>
    <message>
        <source>Yellow ring</source>
        <translation>黄环</translation>
    </message>
    <message>
        <source>Green ring</source>
        <translation>绿环</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <translation>%1，第 %2 步，共 %3 步</translation>
    </message>
    <message>
        <source>%1, %2 of %3. Finished, five interlaced rings</source>
        <translation>%1，第 %2 步，共 %3 步。完成，五个交织的圆环</translation>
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
        <translation>pentarc：未安装字体 %1，文字可能放不下；请安装它（在 Debian 和 Ubuntu 上为 %2）</translation>
    </message>
    <message>
        <source>pentarc: no font for %1 is installed, so the text shows as boxes; install one (%2 on Debian and Ubuntu)</source>
        <translation>pentarc：未安装适用于%1的字体，文字会显示为方框；请安装一个（在 Debian 和 Ubuntu 上为 %2）</translation>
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
        <translation>参考图</translation>
    </message>
    <message>
        <source>The five rings, with the nine areas they make lettered A to I</source>
        <translation>五个圆环，以及它们构成的九个区域，标有字母 A 到 I</translation>
    </message>
    <message>
        <source>Drawing area</source>
        <translation>绘图区</translation>
    </message>
    <message>
        <source>Empty: Draw rings draws five interlaced rings here, one operation a second</source>
        <translation>空白：按“绘制”会在这里画出五个交织的圆环，每秒一个操作</translation>
    </message>
    <message>
        <source>Draw rings</source>
        <translation>绘制</translation>
    </message>
    <message>
        <source>Web site of the Pentarc developers</source>
        <translation>Pentarc 开发者的网站</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Pentarc developers · %1</source>
        <translation>Copyright © 2026 Pentarc 开发者 · %1</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>说明</translation>
    </message>
    <message>
        <source>What the reference picture was for, how the rings are drawn and why the drawing pauses</source>
        <translation>参考图的用途、圆环的画法以及绘制为何停顿</translation>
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
        <translation>早先的一个程序把右边的图用作谜题：把数字 1 到 9 填入圆环构成的九个区域，使每个圆内的数字之和都相同。

本程序探索如何画出类似奥运五环标志的图形。

圆是用 Ellipse 操作画在图片画布上的，大小和圆心都是目测选定的。先画上面三个圆，再画下面两个，所以下面的环看起来压在上面三个环之上。然后用 Arc 操作重画上面各环的一小段，使这些环在正确的位置看起来从下面两个环之上穿过。

每个操作之后程序暂停一秒，以便看清操作的顺序。</translation>
    </message>
    <message>
        <source>This program uses Qt, © The Qt Company Ltd and other contributors, under the GNU LGPL version 3.
The licence texts are in the folder %1</source>
        <translation>本程序使用 Qt（© The Qt Company Ltd 及其他贡献者），依据 GNU LGPL 第 3 版授权。
许可证全文位于文件夹 %1</translation>
    </message>
</context>
</TS>
